#include "engine/video/sound_converter.h"

#include "engine/audio/mixer.h"

namespace pomari {
namespace {

/// In hertz: the rates that a sound may have, from below a telephone's to far above a studio's.
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;

}  // namespace

void SoundConverter::Decode(const AVPacket* packet, const Take& take) {
    // A damaged packet is passed over.
    av::avcodec_send_packet(&decoder, packet);
    while (av::avcodec_receive_frame(&decoder, frame.get()) >= 0) Convert(frame.get(), take);
    if (!packet) Convert(nullptr, take);
}

void SoundConverter::Convert(const AVFrame* decoded, const Take& take) {
    if (decoded) {
        // A rate of a few hertz would be resampled into thousands of times its samples at once.
        if (decoded->sample_rate < kLowestRate || decoded->sample_rate > kHighestRate) return;
        isMono = decoded->ch_layout.nb_channels == 1;
    }
    // One channel is spread over both here, at its own level as the clips are: the resampler would lower it by 3 dB.
    av::av_frame_unref(converted.get());
    av::av_channel_layout_default(&converted->ch_layout, isMono ? 1 : Mixer::kChannels);
    converted->sample_rate = Mixer::kSampleRate;
    converted->format = AV_SAMPLE_FMT_S16;
    int result = av::swr_convert_frame(resampler.get(), converted.get(), decoded);
    if (result < 0 && decoded) {
        // The sound changed its rate or its channels: what the resampler holds of the old goes.
        av::swr_close(resampler.get());
        result = av::swr_convert_frame(resampler.get(), converted.get(), decoded);
    }
    if (result < 0 || converted->nb_samples == 0) return;
    const std::span samples(reinterpret_cast<const int16_t*>(converted->data[0]),
                            static_cast<size_t>(converted->nb_samples * converted->ch_layout.nb_channels));
    if (!isMono) {
        take(samples);
        return;
    }
    spread.clear();
    for (const int16_t sample : samples) spread.insert(spread.end(), Mixer::kChannels, sample);
    take(spread);
}

}  // namespace pomari
