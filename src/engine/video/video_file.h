#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace pomari {

class SoundStream;

struct VideoFrame {
    Bitmap picture;
    double start = 0;  ///< In seconds.
    double end = 0;
};

/// Decodes an MP4 file, or one at an http or https address. Every call may block, so it belongs on a thread of its own.
class VideoFile {
public:
    /// Throws when the video cannot be opened. Setting `cancelled` ends a call that waits for the network.
    VideoFile(const std::string& address, SoundStream& sound, const std::atomic<bool>& cancelled);
    ~VideoFile();

    /// The next picture, or nothing at the end. The sound is appended well ahead of its pictures.
    std::optional<VideoFrame> NextFrame();

private:
    class Decoder;

    std::unique_ptr<Decoder> decoder;
};

}  // namespace pomari
