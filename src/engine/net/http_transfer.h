#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/net/http_message.h"

namespace pomari {

/// Takes a response piece by piece, so that a large one is never held in memory. Called on the main thread, at the
/// start of a frame; each callback may destroy the transfer. Throwing, or returning false, ends it as a network error,
/// and so does the end of the owner of `onData`.
struct HttpReceiver {
    /// Once, before any data, with the status and headers of the response that the redirects led to.
    Callback<bool(const HttpResponse&)> onResponse;
    Callback<bool(std::string_view)> onData;
    /// Once, after the last data or a failure. Not called for a transfer that was destroyed.
    Callback<void(const HttpResponse&)> onEnd;
};

/// One request under way. It starts when it is made, is given up when it is destroyed, and never blocks a frame.
/// Certificates are always verified. Without a receiver, the body is held in memory up to `kMaxHeldBody`.
///
///     const HttpResponse response = co_await HttpTransfer({.url = address});
class HttpTransfer final : public Wait {
public:
    /// The most of a response that a transfer without a receiver holds in memory. Those are JSON, pages, pictures and
    /// sound clips, which stay far below it; one that states or sends more ends as a network error, with a line in the
    /// log, before it can take the memory.
    static constexpr int64_t kMaxHeldBody = 32 << 20;

    explicit HttpTransfer(HttpRequest request, HttpReceiver receiver = {});
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const;

    bool IsOver() override { return IsDone(); }
    HttpResponse await_resume();

    /// Gives up every transfer and joins the network thread. Only the engine calls it, as it ends.
    static void Shutdown();

private:
    struct State;

    std::shared_ptr<State> state;
};

}  // namespace pomari
