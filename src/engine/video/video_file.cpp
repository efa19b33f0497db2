/*
 * Turns an MP4 into timed pictures, with its sound going out on the side. `NextFrame` feeds the
 * picture decoder from a queue of packets; `ReadAhead` refills that queue from the file and
 * decodes the sound packets it meets at once into the `SoundStream`. Once the file is read and the
 * queue is used up, an empty packet drains the picture decoder, and after the last picture
 * `NextFrame` returns nothing.
 */
#include "engine/video/video_file.h"

#include <algorithm>
#include <deque>
#include <span>

#include "engine/audio/sound_stream.h"
#include "engine/core/error.h"
#include "engine/video/sound_converter.h"
#include "engine/video/track.h"
#include "engine/video/video_libraries.h"

namespace pomari {
namespace {

/// How many pictures are read ahead of the one that is decoded. The sound between them is decoded at once.
constexpr size_t kPacketsAhead = 48;
constexpr const char* kNetworkTimeoutMicroseconds = "15000000";

av::Input OpenInput(const std::string& address, const std::atomic<bool>& cancelled) {
    av::Open();
    const bool isRemote = address.starts_with("http://") || address.starts_with("https://");
    AVDictionary* options = nullptr;
    av::av_dict_set(&options, "protocol_whitelist", isRemote ? "http,https,tcp,tls" : "file", 0);
    av::av_dict_set(&options, "tls_verify", "1", 0);
    av::av_dict_set(&options, "rw_timeout", kNetworkTimeoutMicroseconds, 0);

    // Made by hand so that the callback is in place before opening, which can already block on the
    // network.
    AVFormatContext* context = av::avformat_alloc_context();
    context->interrupt_callback = {[](void* flag) -> int { return *static_cast<const std::atomic<bool>*>(flag); },
                                   const_cast<std::atomic<bool>*>(&cancelled)};
    // The format is fixed, because some others are lists of further files and addresses to open.
    const int result = av::avformat_open_input(&context, (isRemote ? address : "file:" + address).c_str(),
                                               av::av_find_input_format("mp4"), &options);
    av::av_dict_free(&options);
    // A failed open has already freed the context, so throwing here leaves nothing behind.
    av::Check(result);
    return av::Input(context);
}

}  // namespace

class VideoFile::Decoder {
public:
    Decoder(const std::string& address, SoundStream& sound, const std::atomic<bool>& cancelled)
        : sound(sound),
          input(OpenInput(address, cancelled)),
          video(*input, AVMEDIA_TYPE_VIDEO),
          audio(*input, AVMEDIA_TYPE_AUDIO) {
        if (!video.codec) throw Error("there is no picture in it");
        if (audio.codec) converter.emplace(*audio.codec);
    }

    ~Decoder() { av::sws_freeContext(scaler); }

    std::optional<VideoFrame> NextFrame() {
        // Any negative result, whether more input is needed or a picture is damaged, leads to the
        // next packet.
        while (av::avcodec_receive_frame(video.codec.get(), frame.get()) < 0) {
            if (isDrained) return std::nullopt;
            ReadAhead();
            // An empty packet brings out the pictures that the decoder still holds. A damaged one is passed over.
            isDrained = packets.empty();
            av::avcodec_send_packet(video.codec.get(), isDrained ? nullptr : packets.front().get());
            if (!isDrained) packets.pop_front();
        }
        const double unit = av_q2d(video.stream->time_base);
        // With a unit of 1/12800 s, a timestamp of 1024 and a duration of 512 give 0.08 to 0.12. A
        // picture without a timestamp starts where the one before ended.
        const double start = frame->pts == AV_NOPTS_VALUE ? lastEnd : static_cast<double>(frame->pts) * unit;
        lastEnd = start + static_cast<double>(frame->pkt_duration) * unit;
        return VideoFrame{ToBitmap(), start, lastEnd};
    }

private:
    void ReadAhead() {
        while (!isAllRead && packets.size() < kPacketsAhead) {
            av::Packet packet(av::av_packet_alloc());
            // A read error counts as the end too, as does a read broken off by `cancelled`.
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

    // Needs an audio track, since `converter` is empty without one; both calls in `ReadAhead` make
    // sure of it.
    void DecodeSound(const AVPacket* packet) {
        converter->Decode(packet, [&](std::span<const int16_t> samples) { sound.Append(samples); });
    }

    Bitmap ToBitmap() {
        Bitmap bitmap(frame->width, frame->height);
        // Gives back the same context while size and format stay the same, else frees it and makes
        // another.
        scaler = av::sws_getCachedContext(scaler, frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) throw Error("its pictures are of an unknown kind");
        // The converter writes past the ends of rows, so it gets a padded picture of its own.
        if (rgba->width != frame->width || rgba->height != frame->height) av::av_frame_unref(rgba.get());
        // Unreferencing also clears these. With no buffer yet, the scaling allocates one of this
        // size; otherwise it reuses the old one.
        rgba->width = frame->width;
        rgba->height = frame->height;
        rgba->format = AV_PIX_FMT_RGBA;
        av::Check(av::sws_scale_frame(scaler, rgba.get(), frame.get()));

        const size_t rowSize = bitmap.width * 4;
        // Turns the picture upside down: with 720 rows, row 0 comes from row 719. Rows are copied
        // singly because `linesize` may exceed `rowSize`.
        for (int y = 0; y < bitmap.height; ++y) {
            std::copy_n(rgba->data[0] + (bitmap.height - 1 - y) * rgba->linesize[0], rowSize,
                        &bitmap.rgba[y * rowSize]);
        }
        return bitmap;
    }

    SoundStream& sound;
    // Declared before the tracks, which point to its streams, so it is opened before them and
    // closed after them.
    av::Input input;
    Track video;
    Track audio;
    std::optional<SoundConverter> converter;
    av::Frame frame{av::av_frame_alloc()};
    av::Frame rgba{av::av_frame_alloc()};
    SwsContext* scaler = nullptr;
    std::deque<av::Packet> packets;
    double lastEnd = 0;
    bool isAllRead = false;
    bool isDrained = false;
};

VideoFile::VideoFile(const std::string& address, SoundStream& sound, const std::atomic<bool>& cancelled)
    : decoder(std::make_unique<Decoder>(address, sound, cancelled)) {}

VideoFile::~VideoFile() = default;

std::optional<VideoFrame> VideoFile::NextFrame() { return decoder->NextFrame(); }

}  // namespace pomari
