#pragma once

#include <cstdint>
#include <vector>

#include "engine/video/sound_file.h"
#include "engine/video/video_libraries.h"

namespace pomari {

/// Decodes the packets of a sound stream into the mixer's format: its rate, 16-bit samples and both channels, with one
/// channel spread over both.
class SoundConverter {
public:
    using Take = SoundFile::Take;

    explicit SoundConverter(AVCodecContext& decoder) : decoder(decoder) {}

    /// Gives what one packet decodes to. A null packet drains the decoder and the resampler, after the last one.
    void Decode(const AVPacket* packet, const Take& take);

private:
    /// Gives the frame's samples, or with null those that the resampler still holds.
    void Convert(const AVFrame* decoded, const Take& take);

    AVCodecContext& decoder;
    av::Frame frame{av::av_frame_alloc()};
    av::Frame converted{av::av_frame_alloc()};
    std::unique_ptr<SwrContext, av::Free<av::swr_free>> resampler{av::swr_alloc()};
    bool isMono = false;
    std::vector<int16_t> spread;
};

}  // namespace pomari
