#include "engine/net/http_transfer.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/net/network_thread.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace pomari {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kStatusOk = 200;

void ReadLocalFile(const std::string& address, HttpPipe& pipe) {
    const auto bytes =
        address.starts_with(kFileScheme) ? files::Read(address.substr(kFileScheme.size())) : std::nullopt;
    if (bytes) {
        pipe.PutHead({.status = kStatusOk, .contentLength = bytes->size()});
        pipe.PutData(*bytes);
    }
    pipe.PutEnd(bytes ? "" : "Cannot read the file");
}

}  // namespace

struct HttpTransfer::State {
    void Deliver() {
        if (!activity) return;
        const HttpPipe::Delivery delivery = pipe->Take(buffer);
        if (delivery.wasFull) network_thread::Wake();

        bool accepted = false;
        Guard([&] { accepted = Accept(delivery.head); });
        if (!activity || (accepted && !delivery.end)) return;
        response.error = accepted ? *delivery.end : refusal.empty() ? "Stopped by the receiver" : refusal;
        Close();
        receiver.onEnd(response);
    }

    bool Accept(const std::optional<HttpResponse>& head) {
        if (head) {
            response = *head;
            // Never asked for, so never read: the bytes would reach their reader still packed.
            const std::string encoding = FindField(response.headers, "Content-Encoding");
            if (!encoding.empty() && encoding != "identity") {
                return Refuse(Format("is encoded as {}, which was not asked for", encoding));
            }
            if (!isStreaming && response.contentLength > kMaxHeldBody) return Refuse(TooLarge());
            if (receiver.onResponse && !receiver.onResponse(response)) return false;
        }
        if (!activity || buffer.empty()) return true;
        if (isStreaming) return receiver.onData(buffer);
        if (response.body.size() + buffer.size() > kMaxHeldBody) return Refuse(TooLarge());
        response.body += buffer;
        return true;
    }

    /// Checked by a response's stated length and again by what has come, since a chunked one states none.
    static std::string TooLarge() { return Format("is larger than {} MiB", kMaxHeldBody >> 20); }

    /// Ends a response that cannot be read, as a network error, with one line in the log.
    bool Refuse(std::string_view why) {
        refusal = Format("The response {}", why);
        log::Error("The response from {} {}, so it is not read", address, why);
        response.body = {};
        return false;
    }

    void Close() {
        activity.reset();
        pipe->Abandon();
        network_thread::Wake();
    }

    HttpReceiver receiver;
    bool isStreaming = false;
    std::string address;  ///< As it was asked for, without its query, for the log.
    std::string refusal;
    std::shared_ptr<HttpPipe> pipe;
    std::optional<Activity> activity = Activity();  ///< Held for as long as the transfer is open.
    std::string buffer;
    HttpResponse response;
};

HttpTransfer::HttpTransfer(HttpRequest request, HttpReceiver receiver) : state(std::make_shared<State>()) {
    state->isStreaming = bool(receiver.onData);
    state->address = url::WithoutQuery(request.url);
    state->receiver = std::move(receiver);
    // The other threads hold the state weakly, so that its callbacks are only ever destroyed on the main thread.
    state->pipe = std::make_shared<HttpPipe>([weak = std::weak_ptr(state)] {
        dispatcher::QueueOnMainThread([weak] {
            if (const auto open = weak.lock()) open->Deliver();
        });
    });

    if (request.isLocalFile) {
        dispatcher::RunAsync([address = request.url, pipe = state->pipe] { ReadLocalFile(address, *pipe); });
    } else {
        network_thread::Send(std::move(request), state->pipe);
    }
}

HttpTransfer::~HttpTransfer() { state->Close(); }

bool HttpTransfer::IsDone() const { return !state->activity; }

HttpResponse HttpTransfer::await_resume() { return std::move(state->response); }

void HttpTransfer::Shutdown() { network_thread::Stop(); }

}  // namespace pomari
