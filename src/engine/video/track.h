#pragma once

#include <span>

#include "engine/video/video_libraries.h"

namespace pomari {

/// One stream of a file, of pictures or of sound, with its decoder opened. Without such a stream, the codec is null.
struct Track {
    /// The best stream of that type.
    Track(AVFormatContext& input, AVMediaType type);
    /// The first stream that one of these decoders decodes, so that no other decoder sees the file.
    Track(AVFormatContext& input, std::span<const AVCodecID> decoders);

    bool Owns(const AVPacket& packet) const { return stream && packet.stream_index == stream->index; }

    AVStream* stream = nullptr;
    av::Codec codec;

private:
    void Open(AVStream& chosen, const AVCodec& kind);
};

}  // namespace pomari
