#pragma once

#include <memory>

#include "engine/core/math.h"

namespace pomari {

class Texture;

/// The app's typeface. Measures are fractions of the font size. Main thread only.
class Font {
public:
    /// A character drawn at one size, and where it lies in a texture.
    struct Glyph {
        const Texture* texture = nullptr;  ///< Null for a blank.
        Rect uv;
        Rect pixels;  ///< From the pen's place on the baseline.
    };

    static constexpr float kLineHeight = 1.3f;
    /// From the top of a line to its baseline, so that Chinese characters and digits sit in the line's middle.
    static constexpr float kBaseline = 1.01f;

    static Font& Main();
    ~Font();

    float Advance(char32_t character);
    /// `outline` thickens the shape by that many pixels.
    const Glyph& GlyphOf(char32_t character, int pixelSize, int outline);

private:
    struct Data;

    Font();

    std::unique_ptr<Data> data;
};

}  // namespace pomari
