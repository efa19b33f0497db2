/*
 * Gathers head, data and end under one mutex until `Take` hands them over together. The first
 * arrival after a `Take` notifies; later ones join the same delivery.
 */
#include "engine/net/http_pipe.h"

namespace pomari {
namespace {

// Emptied once a frame, so this allows 120 MiB a second.
constexpr size_t kCapacity = 2 << 20;

}  // namespace

void HttpPipe::PutHead(HttpResponse head) {
    const std::lock_guard lock(mutex);
    waiting.head = std::move(head);
    NotifyOnce();
}

void HttpPipe::PutData(std::string_view bytes) {
    const std::lock_guard lock(mutex);
    data += bytes;
    // The limit is soft: the bytes are kept even beyond it, and the sender has to ask `IsFull`.
    waiting.wasFull = data.size() >= kCapacity;
    NotifyOnce();
}

void HttpPipe::PutEnd(std::string error) {
    const std::lock_guard lock(mutex);
    waiting.end = std::move(error);
    NotifyOnce();
}

bool HttpPipe::IsFull() const {
    const std::lock_guard lock(mutex);
    return waiting.wasFull;
}

HttpPipe::Delivery HttpPipe::Take(std::string& bytes) {
    const std::lock_guard lock(mutex);
    bytes.clear();
    bytes.swap(data);
    notified = false;
    return std::exchange(waiting, {});
}

// Runs with the mutex held, so `notify` must not call back into the pipe's locking methods.
void HttpPipe::NotifyOnce() {
    if (!std::exchange(notified, true)) notify();
}

}  // namespace pomari
