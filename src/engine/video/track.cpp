/*
 * Picks one stream of an opened input, by the library's judgement or by a list of codec ids, and
 * opens its decoder. Without a match, `stream` and `codec` stay null and nothing is thrown; a
 * decoder that fails to open throws.
 */
#include "engine/video/track.h"

#include <algorithm>

namespace pomari {

Track::Track(AVFormatContext& input, AVMediaType type) {
    const AVCodec* kind = nullptr;
    const int index = av::av_find_best_stream(&input, type, -1, -1, &kind, 0);
    if (index >= 0) Open(*input.streams[index], *kind);
}

Track::Track(AVFormatContext& input, std::span<const AVCodecID> decoders) {
    for (AVStream* each : std::span(input.streams, input.nb_streams)) {
        if (std::ranges::find(decoders, each->codecpar->codec_id) == decoders.end()) continue;
        const AVCodec* kind = av::avcodec_find_decoder(each->codecpar->codec_id);
        if (kind) Open(*each, *kind);
        return;
    }
}

void Track::Open(AVStream& chosen, const AVCodec& kind) {
    stream = &chosen;
    codec.reset(av::avcodec_alloc_context3(&kind));
    av::Check(av::avcodec_parameters_to_context(codec.get(), stream->codecpar));
    // The decoder needs the unit of the packets' timestamps, which the codec parameters do not
    // carry.
    codec->pkt_timebase = stream->time_base;
    av::Check(av::avcodec_open2(codec.get(), &kind, nullptr));
}

}  // namespace pomari
