#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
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
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

uint8_t* RowFromBottom(SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

uint8_t ToByte(float part) { return static_cast<uint8_t>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255)); }

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        throw Error("a picture cannot be {} x {} pixels", width, height);
    }
    rgba.resize(static_cast<size_t>(width) * height * 4);
    if (fill == kClear) return;
    Set(0, 0, fill);
    for (size_t i = 4; i < rgba.size(); ++i) rgba[i] = rgba[i - 4];
}

namespace {

/// In one pass, straight into the bitmap's rows from the bottom: through SDL_image, a picture would be copied twice
/// more, to convert it and to turn it over.
Bitmap DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&image, &png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw Error("damaged picture ({})", image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    // Refuses a size beyond the limit before any pixel is read; libpng keeps each side below 2^31.
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A negative stride gives the rows from the bottom.
    const int stride = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), stride, nullptr)) {
        throw Error("damaged picture ({})", image.message);
    }
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    if (!bytes.starts_with("\xFF\xD8")) throw Error("not a PNG or JPEG picture");
    StartCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw Error("damaged picture ({})", IMG_GetError());

    Bitmap bitmap(surface->w, surface->h);
    const size_t rowSize = bitmap.width * 4;
    for (int y = 0; y < bitmap.height; ++y) std::memcpy(&bitmap.rgba[y * rowSize], RowFromBottom(*surface, y), rowSize);
    return bitmap;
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
