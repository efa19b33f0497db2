/*
 * Relays each request to the real server and damages some of the exchanges. `Pass` draws a fault
 * first: an error answer or a stall is settled without the server, while a dropped or shortened
 * reply is fetched in full before it is withheld or cut. The mutex guards the random generator and
 * both counts, so requests may be handled on several threads. A seed fixes the sequence of faults,
 * but which request gets which depends on the order in which they draw.
 */
#include "support/faulty_proxy.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace pomari::test {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr int kLongestStallMilliseconds = 15'000;

/// Sends the request to the server with "Connection: close", and gives all of its reply.
std::string Forward(int port, const ScriptedServer::Request& request) {
    // Close-on-exec keeps the socket out of programs that the test starts meanwhile.
    const int upstream = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(upstream);
        return {};
    }
    std::string bytes = Format("{} {} HTTP/1.1\r\n", request.method, request.target);
    for (const auto& [name, value] : request.headers) {
        // The client's own header is left out, as it could ask to keep the connection open and
        // contradict the one added below.
        if (ToLower(name) != "connection") bytes += Format("{}: {}\r\n", name, value);
    }
    bytes += "Connection: close\r\n\r\n" + request.body;
    for (std::string_view left = bytes; !left.empty();) {
        // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
        // connection closed by the server into an error here, where SIGPIPE would end the test
        // program.
        const ssize_t sent = send(upstream, left.data(), left.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        left.remove_prefix(sent);
    }
    std::string reply;
    char block[1 << 16];
    // The server closes after its reply, so the end of the stream marks the end of the reply and
    // no length has to be parsed.
    for (ssize_t count; (count = recv(upstream, block, sizeof block, 0)) > 0;) reply.append(block, count);
    close(upstream);
    return reply;
}

int PortOf(const std::string& url) {
    const size_t colon = url.rfind(':');
    const auto port = ParseInt(url.substr(colon + 1, url.find('/', colon) - colon - 1));
    if (!port) throw Error("No port in {}", url);
    return *port;
}

}  // namespace

FaultyProxy::FaultyProxy(const std::string& upstream, uint64_t seed, int faultEvery)
    : upstreamPort(PortOf(upstream)), faultEvery(faultEvery), random(seed) {
    server.Answer([this](const auto& request, const auto& client) { Pass(request, client); });
}

int FaultyProxy::Faults() const {
    const std::lock_guard lock(mutex);
    return faults;
}

int FaultyProxy::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

std::pair<FaultyProxy::Fault, uint32_t> FaultyProxy::Draw() {
    const std::lock_guard lock(mutex);
    ++requests;
    const uint32_t size = random();
    // `faultEvery` must not be 0; with 1, every request fails. The size is drawn even when there
    // is no fault, so a request without one uses up two numbers and a failing one three.
    if (random() % faultEvery != 0) return {Fault::None, size};
    ++faults;
    // Gives 1 to 4, the faults after `None`. The order of the enum is also that of the names in
    // `Pass`.
    return {static_cast<Fault>(1 + random() % 4), size};
}

void FaultyProxy::Pass(const ScriptedServer::Request& request, const ScriptedServer::Connection& client) {
    const auto [fault, size] = Draw();
    if (fault != Fault::None) {
        constexpr const char* kNames[] = {"", "drops", "answers 500 to", "stalls", "cuts short"};
        std::fprintf(stderr, "The proxy %s %s %s\n", kNames[static_cast<int>(fault)], request.method.c_str(),
                     request.target.c_str());
    }
    switch (fault) {
        case Fault::ServerError: return client.Reply(500, "fault");
        // The remainder keeps the stall between 0 and 14,999 milliseconds.
        case Fault::Stall: return client.Stall(std::chrono::milliseconds(size % kLongestStallMilliseconds));
        default: break;
    }
    const std::string reply = Forward(upstreamPort, request);
    if (fault == Fault::Drop) return;
    if (fault == Fault::CutShort && !reply.empty()) {
        // Mostly within the body, so that the head promises more than comes; now and then within the head.
        const size_t body = std::min(reply.find(kEndOfHead) + kEndOfHead.size(), reply.size());
        // With a head of 100 bytes and a body of 200, size 41 sends 100 + 41 = 141 bytes, and size
        // 40, a multiple of 4, sends 40. The maximum keeps the remainder from dividing by zero
        // when there is no body.
        const size_t end = size % 4 == 0 ? size % body : body + size % std::max<size_t>(reply.size() - body, 1);
        client.Send(std::string_view(reply).substr(0, end));
        return;
    }
    client.Send(reply);
}

}  // namespace pomari::test
