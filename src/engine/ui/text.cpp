/*
 * Breaks a text into lines, gives each letter a pen position, and draws the letters as one quad
 * each. Layout is kept until one of its inputs changes, and both drawing and measuring the height
 * ask for it first. Positions stay in the object's units; pixels matter only when glyphs are
 * chosen and drawn.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/render/font.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/line_breaking.h"

namespace pomari {
namespace {

const Registration<Text, Graphic> kRegistration("Text");

constexpr float kSmallestSize = 12;
constexpr int kMaxPixelSize = 512;

std::vector<std::u32string> LinesOf(const std::string& text, float size, float maxWidth) {
    return BreakLines(DecodeUtf8(text), maxWidth,
                      [size](char32_t character) { return Font::Main().Advance(character) * size; });
}

float WidthOf(const std::u32string& line, float size) {
    float width = 0;
    for (const char32_t character : line) width += Font::Main().Advance(character) * size;
    return width;
}

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("overflow", &Text::overflow)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor)
        .Property("preferredWidth", &Text::PreferredWidth);
}

float Text::PreferredWidth() const {
    float width = 0;
    // With no limit to the width only line feeds break, so this is the widest paragraph at the
    // full font size, even where the layout has shrunk it.
    for (const auto& line : LinesOf(text, fontSize, INFINITY)) width = std::max(width, WidthOf(line, fontSize));
    return width;
}

float Text::PreferredHeight() {
    LayOut();
    return usedHeight;
}

void Text::Draw(DrawContext& context) {
    LayOut();
    // The outline goes first, to lie under the letters, and takes on their alpha so that both fade
    // together.
    if (outlineWidth > 0) DrawLetters(context, outlineWidth, outlineColor.WithAlpha(outlineColor.a * color.a));
    DrawLetters(context, 0, color);
}

void Text::LayOut() {
    const Rect area = Owner().LocalRect();
    Inputs inputs{text, fontSize, alignment, overflow, area};
    // Whatever else comes to influence the layout must join Inputs, or a change to it will not
    // show.
    if (laidOutFor == inputs) return;
    laidOutFor = std::move(inputs);

    const bool confined = overflow != Overflow::Spill && !area.IsEmpty();
    std::vector<std::u32string> lines;
    // Each size is wrapped anew, since smaller letters may need fewer lines. Shrinking ends at the
    // smallest size even if the text is still too high, and a font size already below that is
    // kept.
    for (usedSize = std::clamp(fontSize, 1, kMaxPixelSize);; usedSize -= 1) {
        lines = LinesOf(text, usedSize, confined ? area.Size().x : INFINITY);
        usedHeight = lines.size() * usedSize * Font::kLineHeight;
        if (!confined || overflow != Overflow::Shrink || usedHeight <= area.Size().y || usedSize <= kSmallestSize)
            break;
    }

    // Relies on the order of TextAlign: MiddleRight is 5, so column 2 and row 1. Half of each then
    // gives the share of the spare room that goes before the text: none, half or all.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = area.max.y - (area.Size().y - usedHeight) * row / 2;
    letters.clear();
    for (const std::u32string& line : lines) {
        Vec2 pen(area.min.x + (area.Size().x - WidthOf(line, usedSize)) * column / 2, top - usedSize * Font::kBaseline);
        for (const char32_t character : line) {
            letters.push_back({character, pen});
            pen.x += Font::Main().Advance(character) * usedSize;
        }
        top -= usedSize * Font::kLineHeight;
    }
}

void Text::DrawLetters(DrawContext& context, float outline, Color tint) {
    // Glyphs are made for the size the text has at rest, so that a text that grows or shrinks needs no new ones.
    const float density = screen::DesignScale();
    const int pixelSize = std::clamp(static_cast<int>(std::lround(usedSize * density)), 1, kMaxPixelSize);
    const int outlinePixels = static_cast<int>(std::ceil(outline * density));
    const Matrix& toScreen = context.ToScreen();
    const bool isAtRest =
        toScreen[0].y == 0 && std::abs(toScreen[0].x - density) + std::abs(toScreen[1].y - density) < 1e-3f;
    // At rest one glyph pixel covers one screen pixel. Otherwise the rounding of the pixel size is
    // undone: size 28 at a density of 1.3 uses glyphs of 36 pixels, each 28/36 units wide.
    const float unitsPerPixel = isAtRest ? 1 / density : usedSize / pixelSize;

    for (auto [character, pen] : letters) {
        const Font::Glyph& glyph = Font::Main().GlyphOf(character, pixelSize, outlinePixels);
        if (!glyph.texture) continue;
        if (isAtRest) {
            // On whole pixels a glyph is sharp.
            const Vec2 onScreen = Apply(toScreen, pen);
            // Changes a copy, so the stored layout keeps its exact positions.
            pen += (glm::round(onScreen) - onScreen) / density;
        }
        quad.Clear();
        quad.AddQuad({pen + glyph.pixels.min * unitsPerPixel, pen + glyph.pixels.max * unitsPerPixel}, glyph.uv);
        context.Draw(quad, {glyph.texture, material.get(), tint});
    }
}

}  // namespace pomari
