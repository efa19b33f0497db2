/*
 * Builds the image and sound files that tests hand to decoders. libjpeg and libpng encode real
 * files from pixels or text, and the other functions patch, repeat or cut the bytes of a finished
 * file, so that a header can claim what the data does not hold. Whole files travel as byte strings
 * and no state is kept between calls, so one function's result can be the next one's input, such
 * as a progressive JPEG that then gets more scans.
 */
#include "support/media_files.h"

// The library's header needs FILE to be declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace pomari::test {

std::string JpegOf(int width, int height, int channels, const std::vector<uint8_t>& pixels, bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which already reports
    // through it. The standard one ends the process on a fatal error, so a failed encoding does
    // not come back as an exception.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null and zero makes libjpeg allocate the buffer itself. Both variables are
    // final only after jpeg_finish_compress, and jpeg_destroy_compress leaves the buffer to the
    // caller, hence the free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = channels;
    info.in_color_space = channels == 1 ? JCS_GRAYSCALE : channels == 3 ? JCS_RGB : JCS_CMYK;
    // The defaults depend on in_color_space, so that is set first. Quality and progression change
    // what the defaults have set up, so they follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < height; ++y) {
        // Rows are packed without padding, so `pixels` must hold width * height * channels bytes.
        // libjpeg's interface wants a non-const row but only reads it.
        auto* row = const_cast<JSAMPLE*>(&pixels[static_cast<size_t>(y) * width * channels]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string ClaimingSize(std::string jpeg, int width, int height) {
    // The frame's header: marker, length, precision, then the height and the width, big-endian.
    for (size_t at = 2; at + 9 < jpeg.size();) {
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        // These are the baseline, extended and progressive frame headers. The range must stop
        // short of 0xC4, which marks a Huffman table.
        if (marker >= 0xC0 && marker <= 0xC2) {
            const std::array<char, 4> size = {static_cast<char>(height >> 8), static_cast<char>(height),
                                              static_cast<char>(width >> 8), static_cast<char>(width)};
            jpeg.replace(at + 5, size.size(), size.data(), size.size());
            return jpeg;
        }
        // A segment's length counts its own two bytes but not the marker's two. A segment at 2
        // with length 16 thus leads to the next marker at 20.
        at += 2 + (static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]));
    }
    throw std::invalid_argument("no frame header in the JPEG file");
}

std::string WithScans(const std::string& jpeg, int scans) {
    // A scan runs from its header's marker to the next marker, the last one to the end of the image. That one is
    // repeated: the tables that it uses stay defined.
    std::vector<size_t> starts;
    // Within a scan's data the encoder puts a zero byte after each 0xFF, so compressed pixels
    // cannot look like a scan marker.
    for (size_t at = 2; at + 1 < jpeg.size(); ++at) {
        if (jpeg[at] == '\xFF' && jpeg[at + 1] == '\xDA') starts.push_back(at);
    }
    const size_t end = jpeg.rfind("\xFF\xD9");
    // As many scans as asked for is accepted and gives the file back unchanged; having more is an
    // error.
    if (starts.empty() || end == std::string::npos || static_cast<int>(starts.size()) > scans) {
        throw std::invalid_argument("not a progressive JPEG file of fewer scans");
    }
    const std::string last = jpeg.substr(starts.back(), end - starts.back());
    std::string out = jpeg.substr(0, end);
    // The copies go in just before the end marker: with 10 scans in the file and 100 wanted, the
    // last one is added 90 times.
    for (auto count = static_cast<int>(starts.size()); count < scans; ++count) out += last;
    return out + jpeg.substr(end);
}

namespace {

/// A PNG chunk's checksum, which is zlib's.
uint32_t ChecksumOf(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string PngChunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type as well. Thirteen bytes
    // of header data make a chunk of 25 bytes.
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(ChecksumOf(type + data));
}

// libpng calls this for each piece of output. The string behind the pointer must therefore outlive
// the writing.
void AppendToString(png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

}  // namespace

std::string PngClaimingChunk(const std::string& type, uint32_t length) {
    // Width, height, 8 bits of RGB, and the usual compression, filters and no interlacing.
    const std::string header = BigEndian(5) + BigEndian(3) + std::string("\x08\x02\x00\x00\x00", 5);
    // The file stops right after the chunk's type, with neither data nor checksum. With a
    // four-letter type it is 8 + 25 + 8 = 41 bytes long, whatever `length` claims.
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + BigEndian(length) + type;
}

std::string PngWithTexts(int chunks, size_t textSize) {
    constexpr int kSide = 16;
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, &AppendToString, nullptr);
    png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // `textSize` must be above zero: libpng stores an empty text uncompressed, and the search for
    // zTXt below relies on a compressed chunk.
    std::string text(textSize, 'a');
    png_text chunk{.compression = PNG_TEXT_COMPRESSION_zTXt, .key = const_cast<char*>("Comment"), .text = text.data()};
    png_set_text(png, info, &chunk, 1);
    png_write_info(png, info);
    std::vector<uint8_t> row(kSide * 3, 200);
    for (int y = 0; y < kSide; ++y) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);

    // The encoder writes the one chunk; the file holds it over and over.
    const size_t at = bytes.find("zTXt") - 4;
    // The length field sits four bytes before the type. To it come 12 bytes for length, type and
    // checksum, so 30 bytes of data make a chunk of 42.
    const size_t size =
        12 + (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24 | static_cast<uint8_t>(bytes[at + 1]) << 16 |
              static_cast<uint8_t>(bytes[at + 2]) << 8 | static_cast<uint8_t>(bytes[at + 3]));
    std::string repeated;
    for (int i = 0; i < chunks; ++i) repeated += bytes.substr(at, size);
    // Each copy is a whole chunk with its own valid checksum, so nothing has to be computed again.
    // Zero chunks would remove the text altogether.
    return bytes.replace(at, size, repeated);
}

namespace {

constexpr size_t kPageHeader = 27;
constexpr size_t kFlags = 5, kGranule = 6, kSerial = 14, kSequence = 18, kChecksum = 22, kSegments = 26;

// Ogg's CRC takes the high bit first, starts at zero and has no final inversion, so zlib's crc32
// cannot stand in for it. The page's checksum field must be zero while this runs.
uint32_t OggChecksum(std::string_view page) {
    uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= static_cast<uint32_t>(static_cast<uint8_t>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

template <class T>
T Field(const std::string& page, size_t at) {
    // Fields can lie at unaligned offsets, such as the granule position at 6, so they are copied
    // rather than cast. The bytes are taken in the host's order, which must be little-endian as in
    // Ogg.
    T value;
    std::memcpy(&value, &page[at], sizeof value);
    return value;
}

template <class T>
void SetField(std::string& page, size_t at, T value) {
    std::memcpy(&page[at], &value, sizeof value);
}

/// The header of a page of no stream of the file, whose body would be the `bodySize` bytes after it.
std::string FalsePageHeader(size_t bodySize) {
    // A run of 255s ends with a smaller value, even if that is zero: 600 bytes give 255, 255, 90,
    // and 510 give 255, 255, 0. One page thus holds at most 254 * 255 + 254 = 65024 bytes here.
    std::string lacing(bodySize / 255, '\xFF');
    lacing += static_cast<char>(bodySize % 255);
    if (lacing.size() > 255) throw std::invalid_argument("too much for one page");
    std::string header(kPageHeader, '\0');
    header.replace(0, 4, "OggS");
    SetField(header, kSerial, uint32_t{0x5EED});
    SetField(header, kChecksum, uint32_t{0xBAD});
    header[kSegments] = static_cast<char>(lacing.size());
    return header + lacing;
}

}  // namespace

std::string RepeatedOgg(const std::string& clip, int times, bool falsePages) {
    constexpr uint8_t kLast = 4;
    std::vector<std::string> headers, sound;
    for (size_t at = 0; at < clip.size();) {
        if (clip.compare(at, 4, "OggS") != 0 || at + kPageHeader > clip.size()) {
            throw std::invalid_argument("not an OGG file");
        }
        const size_t segments = static_cast<uint8_t>(clip[at + kSegments]);
        size_t size = kPageHeader + segments;
        // No field holds the page's size; the body is the sum of the segment table's values.
        for (size_t i = 0; i < segments; ++i) size += static_cast<uint8_t>(clip[at + kPageHeader + i]);
        std::string page = clip.substr(at, size);
        // The headers come first, on pages that end at no time.
        (sound.empty() && Field<int64_t>(page, kGranule) == 0 ? headers : sound).push_back(std::move(page));
        at += size;
    }
    if (sound.empty()) throw std::invalid_argument("an OGG file without sound");
    const int64_t length = Field<int64_t>(sound.back(), kGranule);

    std::string out;
    for (const std::string& page : headers) out += page;
    auto sequence = static_cast<uint32_t>(headers.size());
    for (int time = 0; time < times; ++time) {
        std::string run;
        for (size_t i = 0; i < sound.size(); ++i) {
            std::string page = sound[i];
            // Each run is moved on by the clip's whole length. If the clip ends at 48000, a page
            // that ended at 24000 ends at 72000 in the second run.
            SetField(page, kGranule, Field<int64_t>(page, kGranule) + time * length);
            // Numbering goes on from the header pages across all runs. After 2 header pages, 5
            // sound pages get 2 to 6 in the first run and 7 to 11 in the second.
            SetField(page, kSequence, sequence++);
            // Only the very last page ends the stream.
            const bool isLast = time == times - 1 && i == sound.size() - 1;
            page[kFlags] = static_cast<char>(isLast ? page[kFlags] | kLast : page[kFlags] & ~kLast);
            SetField(page, kChecksum, uint32_t{0});
            // This comes after every other change to the page, with the field zeroed, or the
            // checksum would not match.
            SetField(page, kChecksum, OggChecksum(page));
            run += page;
        }
        if (falsePages) out += FalsePageHeader(run.size());
        out += run;
    }
    return out;
}

std::string WithOverlongTitle(const std::string& mp3) {
    // The frame's header: MPEG 1 layer III, of a bit rate and sample rate that give its size.
    constexpr std::array<int, 15> kBitRates = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<int, 3> kSampleRates = {44100, 48000, 32000};
    if (mp3.size() < 4 || mp3.compare(0, 2, "\xFF\xFB") != 0)
        throw std::invalid_argument("not an MPEG 1 layer III file");
    const auto flags = static_cast<uint8_t>(mp3[2]);
    // At 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, plus one if the padding
    // bit is set. A reserved index makes `at` throw std::out_of_range.
    const size_t frameSize = 144 * kBitRates.at(flags >> 4) * 1000 / kSampleRates.at(flags >> 2 & 3) + (flags >> 1 & 1);

    const std::string text = std::string(1, '\0') + "Title text";  // in Latin-1
    std::string title = "TIT2";
    // The frame claims 65536 bytes but holds 11. In version 2.3 a frame's size is plain
    // big-endian, unlike the tag's size below, which is 21 here.
    for (const int shift : {24, 16, 8, 0}) title += static_cast<char>(uint32_t{64 << 10} >> shift);
    title += std::string(2, '\0') + text;
    // Version 2.3, no flags, and the tag's true size, in the 7 low bits of each of four bytes.
    std::string out = std::string("ID3\x03\x00\x00", 6);
    for (const int shift : {21, 14, 7, 0}) out += static_cast<char>(title.size() >> shift & 0x7F);
    return out + title + mp3.substr(0, frameSize);
}

}  // namespace pomari::test
