#include "engine/render/png_encoder.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/error.h"

namespace pomari::png {

std::string Encode(const Bitmap& bitmap) {
    // The library writes to a stream, which grows its buffer as the compressed bytes come.
    char* buffer = nullptr;
    size_t size = 0;
    std::unique_ptr<FILE, decltype(&std::fclose)> stream(open_memstream(&buffer, &size), &std::fclose);
    if (!stream) throw Error("Cannot encode a picture: no memory for its file");

    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    // A negative stride gives the rows from the bottom, as the bitmap holds them.
    const int stride = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
    const bool written = png_image_write_to_stdio(&image, stream.get(), 0, bitmap.rgba.data(), stride, nullptr) != 0;
    const std::string failure = image.message;
    png_image_free(&image);
    // Closing the stream settles the buffer and its size.
    const bool closed = std::fclose(stream.release()) == 0;
    const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
    if (!written) throw Error("Cannot encode a picture: {}", failure);
    if (!closed) throw Error("Cannot encode a picture: no memory for its file");
    return {buffer, size};
}

}  // namespace pomari::png
