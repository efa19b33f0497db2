#include "engine/video/sound_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/error.h"
#include "engine/video/sound_converter.h"
#include "engine/video/track.h"
#include "engine/video/video_libraries.h"

namespace pomari {
namespace {

/// What the library reads from the bytes at a time.
constexpr int kReadSize = 16 << 10;

/// Of each format, the decoders that its sounds may need; an OGG file may carry others, such as a video's.
constexpr std::array kOggDecoders{AV_CODEC_ID_VORBIS};
constexpr std::array kMp3Decoders{AV_CODEC_ID_MP3, AV_CODEC_ID_MP2, AV_CODEC_ID_MP1};

/// The bytes, with the place that the library reads from next.
struct Bytes {
    std::string_view all;
    int64_t at = 0;

    static int Read(void* opaque, uint8_t* buffer, int size) {
        auto& self = *static_cast<Bytes*>(opaque);
        const auto count = static_cast<int>(std::min<int64_t>(size, std::ssize(self.all) - self.at));
        if (count <= 0) return AVERROR_EOF;
        std::memcpy(buffer, self.all.data() + self.at, count);
        self.at += count;
        return count;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& self = *static_cast<Bytes*>(opaque);
        const auto size = std::ssize(self.all);
        int64_t from = 0;
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE: return size;
            case SEEK_SET: break;
            case SEEK_CUR: from = self.at; break;
            case SEEK_END: from = size; break;
            default: return AVERROR(EINVAL);
        }
        // Compared before it is added, since an offset that a file's claims lead to may be of any size.
        if (offset < -from || offset > size - from) return AVERROR(EINVAL);
        return self.at = from + offset;
    }
};

struct FreeReading {
    void operator()(AVIOContext* reading) const {
        // The library may have put a buffer of its own in the place of the one that it was given.
        av::av_free(reading->buffer);
        av::avio_context_free(&reading);
    }
};
using Reading = std::unique_ptr<AVIOContext, FreeReading>;

Reading ReadingOf(Bytes& bytes) {
    av::Open();
    auto* buffer = static_cast<unsigned char*>(av::av_malloc(kReadSize));
    if (!buffer) throw Error("out of memory");
    AVIOContext* reading = av::avio_alloc_context(buffer, kReadSize, 0, &bytes, &Bytes::Read, nullptr, &Bytes::Seek);
    if (!reading) {
        av::av_free(buffer);
        throw Error("out of memory");
    }
    return Reading(reading);
}

av::Input OpenInput(AVIOContext& reading, bool isOgg) {
    AVFormatContext* context = av::avformat_alloc_context();
    if (!context) throw Error("out of memory");
    context->pb = &reading;
    // The format is fixed, so that no other reader of the library guesses at the bytes.
    const int result = av::avformat_open_input(&context, "", av::av_find_input_format(isOgg ? "ogg" : "mp3"), nullptr);
    if (result < 0) throw Error(isOgg ? "not an OGG sound" : "not an MP3 sound");
    return av::Input(context);
}

}  // namespace

class SoundFile::Reader {
public:
    explicit Reader(std::string_view all)
        : bytes{all},
          reading(ReadingOf(bytes)),
          isOgg(all.starts_with("OggS")),
          input(OpenInput(*reading, isOgg)),
          sound(*input, isOgg ? std::span<const AVCodecID>(kOggDecoders) : kMp3Decoders) {
        if (!sound.codec) throw Error(isOgg ? "not an OGG Vorbis sound" : "not an MP3 sound");
    }

    void Decode(const Take& take) {
        SoundConverter converter(*sound.codec);
        const av::Packet packet(av::av_packet_alloc());
        // A damaged part of the file ends its reading.
        while (av::av_read_frame(input.get(), packet.get()) >= 0) {
            if (sound.Owns(*packet)) converter.Decode(packet.get(), take);
            av::av_packet_unref(packet.get());
        }
        converter.Decode(nullptr, take);
    }

private:
    Bytes bytes;
    // Freed after the input, which reads through it.
    Reading reading;
    bool isOgg;
    av::Input input;
    Track sound;
};

void SoundFile::LoadDecoders() { av::Load(); }

SoundFile::SoundFile(std::string_view bytes) : reader(std::make_unique<Reader>(bytes)) {}

SoundFile::~SoundFile() = default;

void SoundFile::Decode(const Take& take) { reader->Decode(take); }

}  // namespace pomari
