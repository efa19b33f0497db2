#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pomari {

/// A picture in memory: RGBA bytes with straight alpha, the bottom row first. Any thread may use one.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear);

    /// Reads a PNG or JPEG file's bytes; throws when they are neither.
    static Bitmap Decode(std::string_view bytes);
    std::string EncodePng() const;

    /// A point outside the picture reads the nearest edge, and is not written.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace pomari
