#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/audio/sound_stream.h"
#include "engine/video/video_file.h"

namespace pomari {

/// Decodes a video on a thread of its own, a few pictures ahead of what is shown.
class VideoFeed {
public:
    enum class Status { Ready, Waiting, Ended };

    explicit VideoFeed(std::string address);
    ~VideoFeed();

    /// Moves `shown` on to the picture for that time. `Waiting` when the decoder has not come so far yet.
    Status Advance(double seconds, std::optional<VideoFrame>& shown);
    /// Why the video ended early, once it has; else empty.
    std::string Failure();

    SoundStream sound;

private:
    void Decode(const std::string& address);

    std::mutex mutex;
    std::condition_variable hasRoom;
    std::deque<VideoFrame> frames;
    double shownUntil = 0;
    bool isDecoded = false;
    std::string failure;
    std::atomic<bool> cancelled = false;
    std::thread thread;
};

}  // namespace pomari
