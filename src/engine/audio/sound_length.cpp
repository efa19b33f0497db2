#include "engine/audio/sound_length.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/error.h"

namespace pomari {
namespace {

uint32_t ReadLittle32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint8_t Byte(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

/// One logical stream of an OGG file, of which a file may chain several.
struct VorbisStream {
    uint32_t rate = 0;
    /// A packet gives at most half its longest block, whatever the pages claim.
    uint32_t mostPerPacket = 0;
    uint64_t packets = 0;
};

constexpr std::string_view kOggPage = "OggS";
constexpr size_t kPageHeader = 27;
constexpr size_t kPageSegments = 26, kPageFlags = 5, kPageSerial = 14;
constexpr uint8_t kFirstPage = 2;
/// The identification, comment and setup packets.
constexpr uint64_t kVorbisHeaders = 3;
constexpr std::string_view kVorbisIdentification = "\x01vorbis";
constexpr size_t kVorbisRate = 12, kVorbisBlocks = 28, kVorbisIdentificationSize = 30;

/// Counts the packets of each stream: a lacing value below 255 ends one. A decoder looks for the next page past any
/// damage, and so does this.
double OggLength(std::string_view bytes) {
    std::map<uint32_t, VorbisStream> streams;
    for (size_t at = bytes.find(kOggPage); at != std::string_view::npos; at = bytes.find(kOggPage, at + 1)) {
        if (at + kPageHeader > bytes.size()) break;
        const size_t segments = Byte(bytes, at + kPageSegments);
        const size_t body = at + kPageHeader + segments;
        if (body > bytes.size()) break;
        const uint32_t serial = ReadLittle32(bytes, at + kPageSerial);
        if (Byte(bytes, at + kPageFlags) & kFirstPage) {
            const std::string_view identification = bytes.substr(body, kVorbisIdentificationSize);
            if (identification.size() < kVorbisIdentificationSize ||
                !identification.starts_with(kVorbisIdentification)) {
                throw Error("not an OGG Vorbis sound");
            }
            const uint32_t longBlock = uint32_t{1} << (Byte(identification, kVorbisBlocks) >> 4);
            streams[serial] = {.rate = ReadLittle32(identification, kVorbisRate), .mostPerPacket = longBlock / 2};
        }
        size_t end = body;
        const auto stream = streams.find(serial);
        for (size_t i = 0; i < segments; ++i) {
            const uint8_t lacing = Byte(bytes, at + kPageHeader + i);
            end += lacing;
            if (stream != streams.end()) stream->second.packets += lacing < 255;
        }
        // The next page starts after this one's body.
        at = std::min(end, bytes.size()) - 1;
    }
    if (streams.empty()) throw Error("not an OGG Vorbis sound");
    double seconds = 0;
    for (const auto& [serial, stream] : streams) {
        if (stream.rate == 0) throw Error("damaged sound (a stream without a sample rate)");
        const uint64_t sounding = stream.packets > kVorbisHeaders ? stream.packets - kVorbisHeaders : 0;
        seconds += static_cast<double>(sounding) * stream.mostPerPacket / stream.rate;
    }
    return seconds;
}

/// Of an MPEG audio frame's header, in kbit/s and by version (1, or 2 and 2.5) and layer.
constexpr std::array<std::array<uint16_t, 15>, 5> kBitRates = {{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
}};
constexpr std::array<uint32_t, 3> kSampleRates = {44100, 48000, 32000};
constexpr size_t kFrameHeader = 4;
constexpr size_t kTagHeader = 10;

struct Frame {
    size_t size = 0;
    uint32_t samples = 0;
    uint32_t rate = 0;
};

/// Null when the bytes there are no frame's header.
std::optional<Frame> ReadFrame(std::string_view bytes, size_t at) {
    if (at + kFrameHeader > bytes.size() || Byte(bytes, at) != 0xFF || (Byte(bytes, at + 1) & 0xE0) != 0xE0) {
        return std::nullopt;
    }
    const int version = Byte(bytes, at + 1) >> 3 & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = 4 - (Byte(bytes, at + 1) >> 1 & 3);
    const int bitRateIndex = Byte(bytes, at + 2) >> 4;
    const int rateIndex = Byte(bytes, at + 2) >> 2 & 3;
    const int padding = Byte(bytes, at + 2) >> 1 & 1;
    if (version == 1 || layer == 4 || bitRateIndex == 15 || rateIndex == 3) return std::nullopt;
    const bool isFirstVersion = version == 3;
    const int table = isFirstVersion ? layer - 1 : layer == 1 ? 3 : 4;
    const uint32_t bitRate = kBitRates[table][bitRateIndex] * 1000;
    const uint32_t rate = kSampleRates[rateIndex] >> (isFirstVersion ? 0 : version == 2 ? 1 : 2);
    Frame frame{.rate = rate};
    if (layer == 1) {
        frame.samples = 384;
        frame.size = (12 * bitRate / rate + padding) * 4;
    } else {
        frame.samples = layer == 3 && !isFirstVersion ? 576 : 1152;
        frame.size = frame.samples / 8 * bitRate / rate + padding;
    }
    // A frame of no stated bit rate has a size that only the next frame tells: counted as short as a frame can be, it
    // errs towards too long.
    if (bitRateIndex == 0) frame.size = kFrameHeader;
    return frame;
}

/// Adds up the frames; a decoder looks for the next frame past any damage, and so does this.
double Mp3Length(std::string_view bytes) {
    size_t at = 0;
    if (bytes.starts_with("ID3") && bytes.size() >= kTagHeader) {
        // The tag's size is in the 7 low bits of each of four bytes.
        size_t size = 0;
        for (size_t i = 6; i < kTagHeader; ++i) size = size << 7 | (Byte(bytes, i) & 0x7F);
        at = kTagHeader + size;
    }
    double seconds = 0;
    while (at < bytes.size()) {
        const auto frame = ReadFrame(bytes, at);
        if (!frame) {
            ++at;
            continue;
        }
        seconds += static_cast<double>(frame->samples) / frame->rate;
        at += std::max(frame->size, kFrameHeader);
    }
    return seconds;
}

}  // namespace

double SoundLength(std::string_view bytes) {
    if (bytes.starts_with(kOggPage)) return OggLength(bytes);
    return Mp3Length(bytes);
}

}  // namespace pomari
