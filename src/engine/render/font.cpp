/*
 * Renders glyphs with FreeType on first request, packs them into texture pages and remembers each
 * result by character, pixel size and outline. GlyphOf calls Data::Render, which turns FreeType's
 * coverage into a white shape and hands it to GlyphPages::Add for a place. Nothing is evicted, so
 * each new size or outline takes more room. Advance asks the face directly and renders nothing.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/render/texture.h"

namespace pomari {
namespace {

constexpr int kPageSize = 1024;
// The frame that Add puts around a glyph takes one pixel on each side, so two between neighbours
// keep the frames from overlapping.
constexpr int kGap = 2;
// FreeType measures outlines in 64ths of a pixel: an outline of 3 pixels becomes a stroker radius
// of 192.
constexpr int kSubpixels = 64;

/// Textures that glyphs are added to, row by row.
class GlyphPages {
public:
    Font::Glyph Add(Bitmap shape, Vec2 bearing) {
        const glm::ivec2 size(shape.width, shape.height);
        // The longest side that fits is 1020; a larger shape gives a blank glyph.
        if (size.x + 2 * kGap > kPageSize || size.y + 2 * kGap > kPageSize) return {};
        // A full row ends here, before the page's height is checked, because the new row may be
        // what no longer fits. With rowTop at 40 the next row starts at y = 42.
        if (next.x + size.x + kGap > kPageSize) next = {kGap, rowTop + kGap};
        if (pages.empty() || next.y + size.y + kGap > kPageSize) {
            pages.emplace_back(Bitmap(kPageSize, kPageSize));
            next = {kGap, kGap};
            rowTop = 0;
        }
        const Vec2 corner(next);
        pages.back().Patch(next.x, next.y, std::move(shape));
        rowTop = std::max(rowTop, next.y + size.y);
        next.x += size.x + kGap;
        // A blank pixel on every side lets the edge fade out when the glyph lies between pixels.
        const Rect framed{Vec2(-1), Vec2(size) + 1.0f};
        return {&pages.back(),
                {(corner + framed.min) / float{kPageSize}, (corner + framed.max) / float{kPageSize}},
                {bearing + framed.min, bearing + framed.max}};
    }

private:
    // A deque leaves its elements in place when it grows at the end, which the texture pointers in
    // earlier glyphs rely on.
    std::deque<Texture> pages;
    glm::ivec2 next{kGap};
    int rowTop = 0;
};

Bitmap ToWhiteShape(const FT_Bitmap& coverage) {
    Bitmap shape(static_cast<int>(coverage.width), static_cast<int>(coverage.rows), kWhite);
    for (int y = 0; y < shape.height; ++y) {
        // FreeType's first row is the top one and the bitmap's is the bottom one: in a shape 10
        // high, y = 0 reads row 9. Rows are stepped by pitch, which may exceed the width.
        const unsigned char* row = coverage.buffer + (shape.height - 1 - y) * coverage.pitch;
        for (int x = 0; x < shape.width; ++x) shape.rgba[(y * shape.width + x) * 4 + 3] = row[x];
    }
    return shape;
}

}  // namespace

struct Font::Data {
    ~Data() {
        // The stroker goes before the library it came from. The face needs no call, since the
        // library closes its faces.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    Glyph Render(char32_t character, int pixelSize, int outline) {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Char(face, character, FT_LOAD_NO_HINTING) ||
            FT_Get_Glyph(face->glyph, &glyph)) {
            return {};
        }
        if (outline > 0) {
            FT_Stroker_Set(stroker, outline * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Replaces the glyph by its outer border, which is filled as a thicker shape.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        }
        const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        // Taken over only now, because the conversion replaces the glyph when it succeeds and
        // leaves the old one when it fails; either is freed.
        const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owned(glyph, &FT_Done_Glyph);
        const auto* result = reinterpret_cast<FT_BitmapGlyph>(glyph);
        if (!drawn || result->bitmap.width == 0 || result->bitmap.rows == 0) return {};
        // FreeType gives the top edge above the baseline, but the bearing is to the lower left
        // corner: a top of 12 with 15 rows gives -3.
        return pages.Add(ToWhiteShape(result->bitmap),
                         {result->left, result->top - static_cast<int>(result->bitmap.rows)});
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    GlyphPages pages;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
};

Font& Font::Main() {
    static Font font;
    return font;
}

Font::Font() : data(std::make_unique<Data>()) {
    // Opened by path, so that the large file is mapped instead of read.
    const std::string path = application::Current().assetFolder + "/Fonts/main.ttf";
    if (FT_Init_FreeType(&data->library) || FT_Stroker_New(data->library, &data->stroker) ||
        FT_New_Face(data->library, path.c_str(), 0, &data->face)) {
        throw Error("Cannot open the font {}", path);
    }
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    FT_Fixed advance = 0;
    // Unscaled font units do not depend on the pixel size last set by Render: 500 of 1000 units to
    // the em give 0.5.
    FT_Get_Advance(data->face, FT_Get_Char_Index(data->face, character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / data->face->units_per_EM;
}

const Font::Glyph& Font::GlyphOf(char32_t character, int pixelSize, int outline) {
    const auto [entry, isNew] = data->glyphs.try_emplace({character, pixelSize, outline});
    // Blanks are kept as well, so a character that failed is not tried again.
    if (isNew) entry->second = data->Render(character, pixelSize, outline);
    return entry->second;
}

}  // namespace pomari
