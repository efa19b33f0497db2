#include "engine/render/bitmap.h"

#include <png.h>

// The library's header needs FILE to be declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"

namespace pomari {
namespace {

constexpr int kMaxSide = 8192;

uint8_t ToByte(float part) { return static_cast<uint8_t>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255)); }

void CheckSize(int64_t width, int64_t height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        throw Error("a picture cannot be {} x {} pixels", width, height);
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height) {
    CheckSize(width, height);
    rgba.resize(static_cast<size_t>(width) * height * 4);
    if (fill == kClear) return;
    Set(0, 0, fill);
    for (size_t i = 4; i < rgba.size(); ++i) rgba[i] = rgba[i - 4];
}

namespace {

constexpr const char* kStopped = "stopped, as the app quits";

/// Refuses a size beyond the limit, and lets the checks see it and what decoding takes beside it, before any memory is
/// taken for the pixels.
Bitmap StartBitmap(int64_t width, int64_t height, uint64_t workBytes, const Bitmap::SizeCheck& check,
                   const Bitmap::WorkCheck& work) {
    CheckSize(width, height);
    if (check) check(static_cast<int>(width), static_cast<int>(height));
    if (workBytes > Bitmap::kMaxWorkBytes) {
        throw Error(
            "a picture of {} x {} pixels in several scans would take {} MiB beside its pixels to decode, more "
            "than the {} MiB that one may take",
            width, height, (workBytes + (1 << 20) - 1) >> 20, Bitmap::kMaxWorkBytes >> 20);
    }
    if (work && workBytes > 0) work(workBytes);
    return Bitmap(static_cast<int>(width), static_cast<int>(height));
}

/// The decoder of one PNG file in memory, and where it jumps back to when it fails, as the JPEG reader below. Through
/// the library's own calls rather than its simplified ones, which keep every text chunk, up to a thousand of 8 MB each,
/// and take what a chunk claims before they find that the file is shorter.
struct PngReader {
    explicit PngReader(std::string_view bytes) : left(bytes) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Fail, [](png_structp, png_const_charp) {});
        info = png ? png_create_info_struct(png) : nullptr;
        if (!info) {
            png_destroy_read_struct(&png, nullptr, nullptr);
            throw Error("Cannot decode a picture: out of memory");
        }
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    [[noreturn]] static void Fail(png_structp png, png_const_charp text) {
        auto& reader = *static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(reader.message, sizeof reader.message, "%s", text);
        png_longjmp(png, 1);
    }

    static void Read(png_structp png, png_bytep data, size_t size) {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (size > reader.left.size()) png_error(png, "read beyond end of data");
        std::memcpy(data, reader.left.data(), size);
        reader.left.remove_prefix(size);
    }

    std::string_view left;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = {};
};

bool ReadPngHeader(PngReader& reader) {
    png_structp png = reader.png;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, &PngReader::Read);
    // Only the pixels, the palette and what says how bright the colours are. A chunk that is skipped is passed over a
    // kilobyte at a time, so that one that claims more than the file holds ends the reading at the end of the file;
    // the bound on what the library takes for one is for any that it keeps beyond these.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    static constexpr png_byte kBrightness[] = {'g', 'A', 'M', 'A', '\0', 's', 'R', 'G', 'B', '\0'};
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kBrightness, 2);
    png_set_chunk_malloc_max(png, Bitmap::kMaxChunkBytes);
    png_set_read_status_fn(png, [](png_structp png, png_uint_32, int) {
        if (dispatcher::IsStopping()) png_error(png, kStopped);
    });
    png_read_info(png, reader.info);

    // Eight bits of straight RGBA, in the file's brightness as sRGB shows it, whatever the file's own layout.
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, reader.info);
    if (png_get_rowbytes(png, reader.info) != png_get_image_width(png, reader.info) * 4) {
        png_error(png, "a layout that does not read as RGBA");
    }
    return true;
}

bool ReadPngRows(PngReader& reader, png_bytepp rows) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_read_image(reader.png, rows);
    png_read_end(reader.png, nullptr);
    return true;
}

/// In one pass, straight into the bitmap's rows from the bottom, with no copy of the picture to convert it or to turn
/// it over.
Bitmap DecodePng(std::string_view bytes, const Bitmap::SizeCheck& check) {
    PngReader reader(bytes);
    if (!ReadPngHeader(reader)) throw Error("damaged picture ({})", reader.message);
    Bitmap bitmap = StartBitmap(png_get_image_width(reader.png, reader.info),
                                png_get_image_height(reader.png, reader.info), 0, check, {});
    const size_t rowSize = static_cast<size_t>(bitmap.width) * 4;
    std::vector<png_bytep> rows(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) rows[y] = &bitmap.rgba[(bitmap.height - 1 - y) * rowSize];
    if (!ReadPngRows(reader, rows.data())) throw Error("damaged picture ({})", reader.message);
    return bitmap;
}

/// The decompressor, and where it jumps back to when it fails. The library reports a fault with a long jump, so the
/// functions that call into it hold nothing that a destructor would have to free.
struct JpegReader {
    JpegReader() {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = &Fail;
        // A picture whose data end early reads as grey below that point, as elsewhere; warnings go nowhere.
        errors.output_message = [](j_common_ptr) {};
        info.client_data = this;
        jpeg_create_decompress(&info);
        // The coefficients of a picture in several scans are the one large part; room for its other buffers too. The
        // library has no files to spill to, and fails beyond this.
        info.mem->max_memory_to_use = static_cast<long>(Bitmap::kMaxWorkBytes + kBuffers);
        progress.progress_monitor = &Watch;
        info.progress = &progress;
    }
    ~JpegReader() { jpeg_destroy_decompress(&info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    [[noreturn]] static void Fail(j_common_ptr info) {
        auto& reader = *static_cast<JpegReader*>(info->client_data);
        info->err->format_message(info, reader.message);
        std::longjmp(reader.failed, 1);
    }

    /// Seen before each part of a scan is read and each row is given out.
    static void Watch(j_common_ptr common) {
        auto& reader = *static_cast<JpegReader*>(common->client_data);
        if (reader.info.input_scan_number > Bitmap::kMaxScans) {
            std::snprintf(reader.message, sizeof reader.message, "more than %d scans", Bitmap::kMaxScans);
        } else if (dispatcher::IsStopping()) {
            std::snprintf(reader.message, sizeof reader.message, "%s", kStopped);
        } else {
            return;
        }
        std::longjmp(reader.failed, 1);
    }

    /// What the library takes for a picture's rows on the way, at most, beside the coefficients.
    static constexpr uint64_t kBuffers = uint64_t{16} << 20;

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    char message[JMSG_LENGTH_MAX] = {};
    /// What decoding takes beside the pixels, once the header is read.
    uint64_t workBytes = 0;
};

/// A picture in several scans, progressive or not, is gathered whole as coefficients before it gives a row: a block of
/// 64 of two bytes each for every 8 x 8 pixels of each component, rounded up to whole groups of blocks.
uint64_t CoefficientBytes(j_decompress_ptr info) {
    if (!jpeg_has_multiple_scans(info)) return 0;
    const auto roundUp = [](uint64_t value, uint64_t step) { return (value + step - 1) / step * step; };
    uint64_t bytes = 0;
    for (int i = 0; i < info->num_components; ++i) {
        const jpeg_component_info& part = info->comp_info[i];
        bytes += roundUp(part.width_in_blocks, part.h_samp_factor) *
                 roundUp(part.height_in_blocks, part.v_samp_factor) * sizeof(JBLOCK);
    }
    return bytes;
}

bool ReadJpegHeader(JpegReader& reader, std::string_view bytes) {
    if (setjmp(reader.failed)) return false;
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader.info, TRUE);
    // Four bytes a pixel in every case, so that the rows are the bitmap's own.
    const bool isInk = reader.info.jpeg_color_space == JCS_CMYK || reader.info.jpeg_color_space == JCS_YCCK;
    reader.info.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    reader.workBytes = CoefficientBytes(&reader.info);
    return true;
}

bool ReadJpegRows(JpegReader& reader, uint8_t* rgba, size_t rowSize) {
    if (setjmp(reader.failed)) return false;
    jpeg_start_decompress(&reader.info);
    // The file gives its rows from the top, the bitmap holds them from the bottom.
    while (reader.info.output_scanline < reader.info.output_height) {
        JSAMPROW row = rgba + (reader.info.output_height - 1 - reader.info.output_scanline) * rowSize;
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_finish_decompress(&reader.info);
    return true;
}

/// Ink as the files that hold it store it, inverted, to light.
void InkToRgba(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const int black = pixels[i + 3];
        for (size_t part = i; part < i + 3; ++part)
            pixels[part] = static_cast<uint8_t>((pixels[part] * black + 127) / 255);
        pixels[i + 3] = 255;
    }
}

/// Also in one pass into the rows, after the header has given the size.
Bitmap DecodeJpeg(std::string_view bytes, const Bitmap::SizeCheck& check, const Bitmap::WorkCheck& work) {
    JpegReader reader;
    if (!ReadJpegHeader(reader, bytes)) throw Error("damaged picture ({})", reader.message);
    Bitmap bitmap = StartBitmap(reader.info.image_width, reader.info.image_height, reader.workBytes, check, work);
    if (!ReadJpegRows(reader, bitmap.rgba.data(), static_cast<size_t>(bitmap.width) * 4)) {
        throw Error("damaged picture ({})", reader.message);
    }
    if (reader.info.out_color_space == JCS_CMYK) InkToRgba(bitmap.rgba);
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes, const SizeCheck& check, const WorkCheck& work) {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, check);
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes, check, work);
    throw Error("not a PNG or JPEG picture");
}

std::string Bitmap::EncodePng() const {
    // Straight from the rows into a growing buffer, so that no copy of the pixels is made beside the file's bytes: for
    // a picture as large as a bitmap may be, a copy would double what it takes.
    char* buffer = nullptr;
    size_t size = 0;
    std::unique_ptr<FILE, decltype(&std::fclose)> stream(open_memstream(&buffer, &size), &std::fclose);
    if (!stream) throw Error("Cannot encode a picture: no memory for its file");

    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // A negative stride gives the rows from the bottom, as the bitmap holds them.
    const int stride = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
    const bool written = png_image_write_to_stdio(&image, stream.get(), 0, rgba.data(), stride, nullptr) != 0;
    const std::string failure = image.message;
    png_image_free(&image);
    // Closing the stream settles the buffer and its size.
    const bool closed = std::fclose(stream.release()) == 0;
    const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
    if (!written) throw Error("Cannot encode a picture: {}", failure);
    if (!closed) throw Error("Cannot encode a picture: no memory for its file");
    return {buffer, size};
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = &rgba[(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(&rgba[(y * width + x) * 4], pixel, sizeof pixel);
}

}  // namespace pomari
