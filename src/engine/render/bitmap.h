#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pomari {

/// A picture in memory: RGBA bytes with straight alpha, the bottom row first. Any thread may use one.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear);

    /// Sees a picture's size once its file's header is read, before memory is taken for its pixels; throws to refuse
    /// it.
    using SizeCheck = std::function<void(int width, int height)>;

    /// Reads a PNG or JPEG file's bytes; throws when they are neither, or when the picture is larger than a bitmap may
    /// be, before decoding it.
    static Bitmap Decode(std::string_view bytes, const SizeCheck& check = {});
    std::string EncodePng() const;

    /// A point outside the picture reads the nearest edge, and is not written.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace pomari
