/*
 * Runs transfers against a scripted server and checks what reaches the caller: streamed pieces,
 * refusals, redirects to files, and the warning about plain http. Fetch makes a transfer, steps
 * the engine until it is done and returns its response. A receiver passed along is told of the
 * head, the data and the end on the way. The server's answer has to be set before the fetch that
 * needs it.
 */
#include "engine/core/error.h"
#include "engine/net/http_transfer.h"
#include "support/server_test.h"

namespace pomari {
namespace {

class HttpTest : public test::ServerTest {
protected:
    HttpResponse Fetch(HttpRequest request, HttpReceiver receiver = {}) {
        HttpTransfer transfer(std::move(request), std::move(receiver));
        EXPECT_TRUE(StepUntil([&] { return transfer.IsDone(); }));
        return transfer.await_resume();
    }
};

TEST_F(HttpTest, StreamsALargeBodyInBoundedPiecesAfterTheFinalHeaders) {
    // More than a transfer without a receiver holds, as a package download may be.
    std::string body;
    // Counting numbers written one after another, so that a lost or swapped piece would show in
    // the comparison; the loop ends at least one byte over the limit.
    for (int i = 0; body.size() <= HttpTransfer::kMaxHeldBody; ++i) body += std::to_string(i);
    scripted.Answer([&](const auto& request, const auto& client) {
        if (request.Path() == "/old") return client.Reply(302, "moved", {{"Location", "/new"}});
        client.Reply(206, body, {{"Content-Range", request.Header("Range")}});
    });

    std::string received;
    std::string events;
    const auto onResponse = [&](const HttpResponse& head) {
        events += Format("{} {} {} at {};", head.status, *head.contentLength, FindField(head.headers, "content-range"),
                         received.size());
        // The redirect itself stays hidden from the receiver: its Location is not among these
        // headers, its body "moved" adds nothing to what is received, and only one head is
        // recorded.
        EXPECT_EQ(FindField(head.headers, "Location"), "");
        return true;
    };
    const auto onData = [&](std::string_view bytes) {
        EXPECT_LT(bytes.size(), 3'000'000u);
        received += bytes;
        return true;
    };
    const auto onEnd = [&](const HttpResponse& response) { events += "end " + response.error + response.body; };
    Fetch({.url = scripted.Url("old"), .headers = {{"Range", "bytes=5-"}}},
          {{&owner, onResponse}, {&owner, onData}, {&owner, onEnd}});

    EXPECT_EQ(events, Format("206 {} bytes=5- at 0;end ", body.size()));
    EXPECT_TRUE(received == body);
}

TEST_F(HttpTest, AReceiverCanRefuseThrowOrDestroyItsTransfer) {
    scripted.Answer([](const auto&, const auto& client) {
        client.SendHead(200, {});
        client.Send("begin");
        client.Stall();
    });
    const HttpRequest request{.url = scripted.Url()};
    EXPECT_TRUE(Fetch(request, {.onResponse = [](const HttpResponse&) { return false; }}).IsNetworkError());
    EXPECT_TRUE(Fetch(request, {.onData = [](std::string_view) -> bool { throw Error("no room"); }}).IsNetworkError());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("no room"));

    std::optional<HttpTransfer> transfer;
    const auto destroy = [&](std::string_view) {
        // The lambda belongs to the receiver that the transfer was given and may go with it, so
        // nothing after this line may use its captures. A transfer destroyed this way must not
        // call onEnd either.
        transfer.reset();
        return false;
    };
    transfer.emplace(request, HttpReceiver{.onData = {&owner, destroy}, .onEnd = [](const HttpResponse&) { FAIL(); }});
    ASSERT_TRUE(StepUntil([&] { return !transfer; }));
    Settle();
}

TEST_F(HttpTest, OnlyARequestForALocalFileReachesOne) {
    const std::string address = "file://" + dataFolder.Write("a 100%.txt", "private");
    EXPECT_EQ(Fetch(HttpRequest::LocalFile(address)).body, "private");
    EXPECT_TRUE(Fetch(HttpRequest::LocalFile(address + "x")).IsNetworkError());

    const std::string plain = "file://" + dataFolder.Write("plain.txt", "private");
    scripted.Answer([&](const auto&, const auto& client) { client.Reply(302, "", {{"Location", plain}}); });
    // A file is out of reach when its address is given as an ordinary url, when a redirect leads
    // to it, and when the url that redirects names no scheme.
    for (const std::string& url : {plain, scripted.Url(), scripted.Url().substr(std::string_view("http://").size())}) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_TRUE(response.IsNetworkError()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpTest, PlainHttpToAnotherMachineIsWarnedOf) {
    for (const char* safe : {"http://localhost:1/", "http://[::1]/", "http://127.0.0.2/", "HTTPS://example.org/"})
        UseServerAt(safe);
    EXPECT_FALSE(WasLogged("https address"));
    // Both begin with a loopback address, yet the host is another machine: in the first it is only
    // the start of a longer name, in the second a user name before the @ sign.
    for (const char* unsafe : {"http://127.0.0.1.example.org/", "http://127.0.0.1@example.org/"}) {
        UseServerAt(unsafe);
        EXPECT_TRUE(WasLogged(Format("{} is not an https address", unsafe)));
    }
}

}  // namespace
}  // namespace pomari
