/*
 * Decodes on a worker thread into a short queue, which `Advance` empties by time. `mutex` guards
 * the queue, `isDecoded` and `failure`; `cancelled` is atomic because the worker also reads it
 * without the lock. Sound skips the queue and goes straight into `sound`.
 */
#include "engine/video/video_feed.h"

#include "engine/audio/mixer.h"

namespace pomari {
namespace {

constexpr size_t kFramesAhead = 4;

}  // namespace

VideoFeed::VideoFeed(std::string address) : thread([this, address = std::move(address)] { Decode(address); }) {
    Mixer::AddStream(sound);
}

VideoFeed::~VideoFeed() {
    Mixer::RemoveStream(sound);
    {
        // Without the lock, the flag could change between the worker's test and its sleep, and the
        // wake-up would be lost.
        const std::lock_guard lock(mutex);
        cancelled = true;
    }
    hasRoom.notify_one();
    thread.join();
}

VideoFeed::Status VideoFeed::Advance(double seconds, std::optional<VideoFrame>& shown) {
    const std::lock_guard lock(mutex);
    // Late calls skip pictures: with starts of 0, 0.04 and 0.08, a call for 0.05 leaves the second
    // in `shown` and the third queued.
    for (; !frames.empty() && frames.front().start <= seconds; frames.pop_front()) {
        shown = std::move(frames.front());
        shownUntil = shown->end;
        hasRoom.notify_one();
    }
    // The last picture counts as `Ready` until its end, though the queue is empty.
    if (!frames.empty() || seconds < shownUntil) return Status::Ready;
    return isDecoded ? Status::Ended : Status::Waiting;
}

std::string VideoFeed::Failure() {
    const std::lock_guard lock(mutex);
    return failure;
}

void VideoFeed::Decode(const std::string& address) {
    std::string reason;
    try {
        VideoFile file(address, sound, cancelled);
        for (bool isFirst = true; !cancelled; isFirst = false) {
            std::optional<VideoFrame> frame = file.NextFrame();
            if (!frame && isFirst) reason = "none of its pictures can be decoded";
            if (!frame) break;
            if (isFirst) frame->start = 0;
            std::unique_lock lock(mutex);
            frames.push_back(std::move(*frame));
            hasRoom.wait(lock, [this] { return cancelled || frames.size() < kFramesAhead; });
        }
    } catch (const std::exception& error) {
        reason = error.what();
    }
    const std::lock_guard lock(mutex);
    failure = reason;
    isDecoded = true;
}

}  // namespace pomari
