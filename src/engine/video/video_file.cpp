#include "engine/video/video_file.h"

#include <algorithm>
#include <deque>
#include <span>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_stream.h"
#include "engine/core/error.h"
#include "engine/video/video_libraries.h"

namespace pomari {
namespace {

/// How many pictures are read ahead of the one that is decoded. The sound between them is decoded at once.
constexpr size_t kPacketsAhead = 48;
constexpr const char* kNetworkTimeoutMicroseconds = "15000000";

template <auto& kFree>
struct Free {
    void operator()(auto* object) const { kFree(&object); }
};

using Input = std::unique_ptr<AVFormatContext, Free<av::avformat_close_input>>;
using Codec = std::unique_ptr<AVCodecContext, Free<av::avcodec_free_context>>;
using Packet = std::unique_ptr<AVPacket, Free<av::av_packet_free>>;
using Frame = std::unique_ptr<AVFrame, Free<av::av_frame_free>>;

void Check(int result) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av::av_strerror(result, reason, sizeof reason);
    throw Error(reason);
}

Input OpenInput(const std::string& address, const std::atomic<bool>& cancelled) {
    av::Open();
    const bool isRemote = address.starts_with("http://") || address.starts_with("https://");
    AVDictionary* options = nullptr;
    av::av_dict_set(&options, "protocol_whitelist", isRemote ? "http,https,tcp,tls" : "file", 0);
    av::av_dict_set(&options, "tls_verify", "1", 0);
    av::av_dict_set(&options, "rw_timeout", kNetworkTimeoutMicroseconds, 0);

    AVFormatContext* context = av::avformat_alloc_context();
    context->interrupt_callback = {[](void* flag) -> int { return *static_cast<const std::atomic<bool>*>(flag); },
                                   const_cast<std::atomic<bool>*>(&cancelled)};
    // The format is fixed, because some others are lists of further files and addresses to open.
    const int result = av::avformat_open_input(&context, (isRemote ? address : "file:" + address).c_str(),
                                               av::av_find_input_format("mp4"), &options);
    av::av_dict_free(&options);
    Check(result);
    return Input(context);
}

/// One stream of the file with its decoder; without such a stream, the codec is null.
struct Track {
    Track(AVFormatContext& input, AVMediaType type) {
        const AVCodec* kind = nullptr;
        const int index = av::av_find_best_stream(&input, type, -1, -1, &kind, 0);
        if (index < 0) return;
        stream = input.streams[index];
        codec.reset(av::avcodec_alloc_context3(kind));
        Check(av::avcodec_parameters_to_context(codec.get(), stream->codecpar));
        codec->pkt_timebase = stream->time_base;
        Check(av::avcodec_open2(codec.get(), kind, nullptr));
    }

    bool Owns(const AVPacket& packet) const { return stream && packet.stream_index == stream->index; }

    AVStream* stream = nullptr;
    Codec codec;
};

}  // namespace

class VideoFile::Decoder {
public:
    Decoder(const std::string& address, SoundStream& sound, const std::atomic<bool>& cancelled)
        : sound(sound),
          input(OpenInput(address, cancelled)),
          video(*input, AVMEDIA_TYPE_VIDEO),
          audio(*input, AVMEDIA_TYPE_AUDIO) {
        if (!video.codec) throw Error("there is no picture in it");
    }

    ~Decoder() { av::sws_freeContext(scaler); }

    std::optional<VideoFrame> NextFrame() {
        while (av::avcodec_receive_frame(video.codec.get(), frame.get()) < 0) {
            if (isDrained) return std::nullopt;
            ReadAhead();
            // An empty packet brings out the pictures that the decoder still holds. A damaged one is passed over.
            isDrained = packets.empty();
            av::avcodec_send_packet(video.codec.get(), isDrained ? nullptr : packets.front().get());
            if (!isDrained) packets.pop_front();
        }
        const double unit = av_q2d(video.stream->time_base);
        const double start = frame->pts == AV_NOPTS_VALUE ? lastEnd : static_cast<double>(frame->pts) * unit;
        lastEnd = start + static_cast<double>(frame->pkt_duration) * unit;
        return VideoFrame{ToBitmap(), start, lastEnd};
    }

private:
    void ReadAhead() {
        while (!isAllRead && packets.size() < kPacketsAhead) {
            Packet packet(av::av_packet_alloc());
            isAllRead = av::av_read_frame(input.get(), packet.get()) < 0;
            if (isAllRead) {
                if (audio.codec) DecodeSound(nullptr);
            } else if (audio.Owns(*packet)) {
                DecodeSound(packet.get());
            } else if (video.Owns(*packet)) {
                packets.push_back(std::move(packet));
            }
        }
    }

    void DecodeSound(const AVPacket* packet) {
        av::avcodec_send_packet(audio.codec.get(), packet);
        while (av::avcodec_receive_frame(audio.codec.get(), frame.get()) >= 0) {
            // One channel is spread over both here, at its own level as the clips are: the resampler would lower
            // it by 3 dB.
            const bool isMono = frame->ch_layout.nb_channels == 1;
            const Frame converted(av::av_frame_alloc());
            av::av_channel_layout_default(&converted->ch_layout, isMono ? 1 : Mixer::kChannels);
            converted->sample_rate = Mixer::kSampleRate;
            converted->format = AV_SAMPLE_FMT_S16;
            if (av::swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0) continue;
            const std::span samples(reinterpret_cast<const int16_t*>(converted->data[0]),
                                    static_cast<size_t>(converted->nb_samples * converted->ch_layout.nb_channels));
            if (!isMono) {
                sound.Append(samples);
                continue;
            }
            spread.clear();
            for (const int16_t sample : samples) spread.insert(spread.end(), Mixer::kChannels, sample);
            sound.Append(spread);
        }
    }

    Bitmap ToBitmap() {
        Bitmap bitmap(frame->width, frame->height);
        scaler = av::sws_getCachedContext(scaler, frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) throw Error("its pictures are of an unknown kind");
        // The converter writes past the ends of rows, so it gets a padded picture of its own.
        if (rgba->width != frame->width || rgba->height != frame->height) av::av_frame_unref(rgba.get());
        rgba->width = frame->width;
        rgba->height = frame->height;
        rgba->format = AV_PIX_FMT_RGBA;
        Check(av::sws_scale_frame(scaler, rgba.get(), frame.get()));

        const size_t rowSize = bitmap.width * 4;
        for (int y = 0; y < bitmap.height; ++y) {
            std::copy_n(rgba->data[0] + (bitmap.height - 1 - y) * rgba->linesize[0], rowSize,
                        &bitmap.rgba[y * rowSize]);
        }
        return bitmap;
    }

    SoundStream& sound;
    Input input;
    Track video;
    Track audio;
    Frame frame{av::av_frame_alloc()};
    Frame rgba{av::av_frame_alloc()};
    SwsContext* scaler = nullptr;
    std::unique_ptr<SwrContext, Free<av::swr_free>> resampler{av::swr_alloc()};
    std::vector<int16_t> spread;
    std::deque<Packet> packets;
    double lastEnd = 0;
    bool isAllRead = false;
    bool isDrained = false;
};

VideoFile::VideoFile(const std::string& address, SoundStream& sound, const std::atomic<bool>& cancelled)
    : decoder(std::make_unique<Decoder>(address, sound, cancelled)) {}

VideoFile::~VideoFile() = default;

std::optional<VideoFrame> VideoFile::NextFrame() { return decoder->NextFrame(); }

}  // namespace pomari
