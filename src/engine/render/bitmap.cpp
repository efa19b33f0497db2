#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>

// The library's header needs FILE to be declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/core/error.h"
#include "engine/platform/sdl_thread.h"

namespace pomari {
namespace {

constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

void StartCodecs() {
    PrepareThreadForSdl();
    // The library would do this by itself, but not safely from several threads.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

uint8_t* RowFromBottom(SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

uint8_t ToByte(float part) { return static_cast<uint8_t>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255)); }

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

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

/// Refuses a size beyond the limit, and lets `check` see it, before any memory is taken for the pixels.
Bitmap StartBitmap(int64_t width, int64_t height, const Bitmap::SizeCheck& check) {
    CheckSize(width, height);
    if (check) check(static_cast<int>(width), static_cast<int>(height));
    return Bitmap(static_cast<int>(width), static_cast<int>(height));
}

/// In one pass, straight into the bitmap's rows from the bottom: through SDL_image, a picture would be copied twice
/// more, to convert it and to turn it over.
Bitmap DecodePng(std::string_view bytes, const Bitmap::SizeCheck& check) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&image, &png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw Error("damaged picture ({})", image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    // libpng keeps each side below 2^31.
    Bitmap bitmap = StartBitmap(image.width, image.height, check);
    // A negative stride gives the rows from the bottom.
    const int stride = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), stride, nullptr)) {
        throw Error("damaged picture ({})", image.message);
    }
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
    }
    ~JpegReader() { jpeg_destroy_decompress(&info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    [[noreturn]] static void Fail(j_common_ptr info) {
        auto& reader = *static_cast<JpegReader*>(info->client_data);
        info->err->format_message(info, reader.message);
        std::longjmp(reader.failed, 1);
    }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    char message[JMSG_LENGTH_MAX] = {};
};

bool ReadJpegHeader(JpegReader& reader, std::string_view bytes) {
    if (setjmp(reader.failed)) return false;
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader.info, TRUE);
    // Four bytes a pixel in every case, so that the rows are the bitmap's own.
    const bool isInk = reader.info.jpeg_color_space == JCS_CMYK || reader.info.jpeg_color_space == JCS_YCCK;
    reader.info.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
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
Bitmap DecodeJpeg(std::string_view bytes, const Bitmap::SizeCheck& check) {
    JpegReader reader;
    if (!ReadJpegHeader(reader, bytes)) throw Error("damaged picture ({})", reader.message);
    Bitmap bitmap = StartBitmap(reader.info.image_width, reader.info.image_height, check);
    if (!ReadJpegRows(reader, bitmap.rgba.data(), static_cast<size_t>(bitmap.width) * 4)) {
        throw Error("damaged picture ({})", reader.message);
    }
    if (reader.info.out_color_space == JCS_CMYK) InkToRgba(bitmap.rgba);
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes, const SizeCheck& check) {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, check);
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes, check);
    throw Error("not a PNG or JPEG picture");
}

std::string Bitmap::EncodePng() const {
    StartCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw Error("Cannot encode a picture: {}", SDL_GetError());
    const size_t rowSize = width * 4;
    for (int y = 0; y < height; ++y) std::memcpy(RowFromBottom(*surface, y), &rgba[y * rowSize], rowSize);

    std::string bytes;
    SDL_RWops stream{.write = AppendToString};
    stream.hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw Error("Cannot encode a picture: {}", IMG_GetError());
    return bytes;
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
