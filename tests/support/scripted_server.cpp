/*
 * Runs a small HTTP server on a loopback port, whose replies are written by the test as a script.
 * One thread accepts connections and gives each its own worker, which reads a single request,
 * records it, runs the current script and closes the socket. The mutex guards the script and the
 * recorded requests, while the `stopping` flag ends the waits of all threads. Sockets are
 * therefore waited on through WaitFor before they are used.
 */
#include "support/scripted_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace pomari::test {
namespace {

// Waits are cut into slices of this length, so a stop is noticed soon even on a silent socket.
constexpr int kPollMilliseconds = 10;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

/// A socket on a free loopback port.
int BindFreePort(int& port) {
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is left at zero, which lets the system choose a free one; getsockname then reads
    // the choice back into the same address.
    if (bind(bound, generic, size) != 0 || getsockname(bound, generic, &size) != 0) throw Error("No free port");
    port = ntohs(address.sin_port);
    return bound;
}

/// False when the server ends first, or the time is up.
bool WaitFor(int socket, short event, const std::atomic<bool>& stopping,
             std::chrono::milliseconds longest = ScriptedServer::kForever) {
    const auto end = std::chrono::steady_clock::now() + longest;
    pollfd wanted{socket, event};
    while (!stopping && std::chrono::steady_clock::now() < end) {
        // poll also reports errors and hang-ups here, so true means that the next call on the
        // socket will not block, not that it will succeed.
        if (poll(&wanted, 1, kPollMilliseconds) > 0) return true;
    }
    return false;
}

std::optional<ScriptedServer::Request> ReadRequest(const ScriptedServer::Connection& connection) {
    std::string bytes;
    while (bytes.find(kEndOfHead) == std::string::npos) {
        if (!connection.Receive(bytes)) return std::nullopt;
    }
    const size_t headSize = bytes.find(kEndOfHead);
    const std::vector<std::string> lines = Split(bytes.substr(0, headSize), '\n');
    const std::vector<std::string> words = Split(lines.front(), ' ');
    // The last read may have gone past the head, so what follows it is the beginning of the body.
    ScriptedServer::Request request{words.at(0), words.at(1), {}, bytes.substr(headSize + kEndOfHead.size())};
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t colon = lines[i].find(':');
        request.headers.emplace_back(lines[i].substr(0, colon), Trim(lines[i].substr(colon + 1)));
    }
    // A request without a readable Content-Length counts as having no body.
    while (std::ssize(request.body) < ParseInt(request.Header("Content-Length")).value_or(0)) {
        if (!connection.Receive(request.body)) return std::nullopt;
    }
    return request;
}

}  // namespace

std::string ScriptedServer::Request::Query(std::string_view name) const {
    return FindField(HttpForm::Decode(target.substr(target.find('?') + 1)).fields, name);
}

bool ScriptedServer::Connection::Send(std::string_view bytes) const {
    while (!bytes.empty() && WaitFor(socket, POLLOUT, stopping)) {
        // MSG_NOSIGNAL turns a client's hang-up into an error instead of a SIGPIPE that would end
        // the test program. MSG_DONTWAIT keeps a full buffer from blocking, so the loop goes back
        // to WaitFor and can see a stop.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN) break;
        if (sent > 0) bytes.remove_prefix(sent);
    }
    return bytes.empty();
}

void ScriptedServer::Connection::SendHead(int status, const HttpFields& headers) const {
    std::string head = Format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", status);
    for (const auto& [name, value] : headers) head += Format("{}: {}\r\n", name, value);
    Send(head + "\r\n");
}

void ScriptedServer::Connection::Reply(int status, std::string_view body, HttpFields headers) const {
    headers.emplace_back("Content-Length", std::to_string(body.size()));
    SendHead(status, headers);
    Send(body);
}

void ScriptedServer::Connection::Stall(std::chrono::milliseconds longest) const {
    // Ends early if the client sends more or hangs up, since both make the socket readable.
    WaitFor(socket, POLLIN, stopping, longest);
}

bool ScriptedServer::Connection::Receive(std::string& bytes) const {
    char block[4096];
    // A stop, an error and the client's orderly close all end as false.
    const ssize_t count = WaitFor(socket, POLLIN, stopping) ? recv(socket, block, sizeof block, 0) : 0;
    if (count > 0) bytes.append(block, count);
    return count > 0;
}

ScriptedServer::Script ScriptedServer::Replying(int status, std::string body) {
    return [status, body = std::move(body)](const Request&, const Connection& client) { client.Reply(status, body); };
}

std::string ScriptedServer::RefusingUrl() {
    // Bound for the rest of the process and never listening, so that no other test's server can take the port.
    static int port = 0;
    if (port == 0) BindFreePort(port);
    return Format("http://127.0.0.1:{}/", port);
}

// BindFreePort fills in the `port` member while `listener` is being initialised, so `port` must
// come before it in the class.
ScriptedServer::ScriptedServer() : listener(BindFreePort(port)) {
    // Listening starts before the thread does, so a client that connects at once waits in the
    // queue instead of being refused.
    listen(listener, SOMAXCONN);
    acceptor = std::thread([this] { Accept(); });
}

ScriptedServer::~ScriptedServer() {
    Stop();
    close(listener);
}

void ScriptedServer::Stop() {
    stopping = true;
    // The acceptor is joined first because it alone adds workers. Clearing the list then joins
    // each worker's jthread. A second call finds nothing left to do, as when the destructor
    // follows an explicit stop.
    if (acceptor.joinable()) acceptor.join();
    connections.clear();
}

std::string ScriptedServer::Url(std::string_view path) const { return Format("http://127.0.0.1:{}/{}", port, path); }

void ScriptedServer::Answer(Script next) {
    const std::lock_guard lock(mutex);
    script = std::move(next);
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests(std::string_view pathPart) const {
    const std::lock_guard lock(mutex);
    std::vector<Request> found = requests;
    std::erase_if(found, [&](const Request& request) { return request.Path().find(pathPart) == std::string::npos; });
    return found;
}

void ScriptedServer::Accept() {
    while (WaitFor(listener, POLLIN, stopping)) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        // Removing a finished worker joins its thread, which has little left to do once `done` is
        // set. The others must stay where they are, because their threads hold a reference to
        // their own entry.
        connections.remove_if([](const Worker& worker) { return worker.done.load(); });
        Worker& worker = connections.emplace_back();
        worker.thread = std::jthread([this, socket, &worker] {
            Serve(socket);
            worker.done = true;
        });
    }
}

void ScriptedServer::Serve(int socket) {
    const Connection connection(socket, stopping);
    if (const auto request = ReadRequest(connection)) {
        std::unique_lock lock(mutex);
        // The request is recorded before the script replies, so a test that has seen the reply
        // finds it in Requests.
        requests.push_back(*request);
        // The script is copied and runs without the lock. One that stalls thus holds up neither
        // Answer nor other connections, and a later Answer does not change a reply under way.
        const Script current = script;
        lock.unlock();
        current(*request, connection);
    }
    close(socket);
}

}  // namespace pomari::test
