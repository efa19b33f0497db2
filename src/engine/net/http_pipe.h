#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "engine/net/http_message.h"

namespace pomari {

/// Carries one response from the thread that fetches it to the main thread.
class HttpPipe {
public:
    struct Delivery {
        std::optional<HttpResponse> head;
        std::optional<std::string> end;  ///< The error text; empty for a normal end.
        bool wasFull = false;
    };

    /// `notify` is called, on the fetching thread, when something has come since the last `Take`.
    explicit HttpPipe(std::function<void()> notify) : notify(std::move(notify)) {}

    void PutHead(HttpResponse head);
    void PutData(std::string_view bytes);
    void PutEnd(std::string error);
    /// The fetching side should wait until the data has been taken.
    bool IsFull() const;

    /// Everything that has come; the data replaces the content of `bytes`, whose memory is used again.
    Delivery Take(std::string& bytes);

    void Abandon() { abandoned = true; }
    bool IsAbandoned() const { return abandoned; }

private:
    void NotifyOnce();

    std::function<void()> notify;
    std::atomic<bool> abandoned = false;
    mutable std::mutex mutex;
    Delivery waiting;
    std::string data;
    bool notified = false;
};

}  // namespace pomari
