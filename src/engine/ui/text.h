#pragma once

#include <array>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_align.h"

namespace pomari {

/// Shows a text in its object's rectangle; without a rectangle, around the object's position.
/// Sizes are in the object's own units, so in the world its object needs a scale of 0.01.
class Text : public Graphic {
public:
    /// What becomes of a text that is too long for its rectangle.
    enum class Overflow { Wrap, Spill, Shrink };
    friend constexpr auto EnumNames(Overflow) { return std::array{"wrap", "spill", "shrink"}; }

    static void Describe(Type<Text>& type);

    /// The width that the text needs when no line is broken.
    float PreferredWidth() const;
    /// The height that it takes in its rectangle's width.
    float PreferredHeight();

    void Draw(DrawContext& context) override;

    std::string text;
    int fontSize = 28;
    TextAlign alignment = TextAlign::MiddleCenter;
    /// `Shrink` wraps too, and lowers the font size until all lines fit.
    Overflow overflow = Overflow::Wrap;
    float outlineWidth = 0;
    Color outlineColor;

private:
    struct Inputs {
        std::string text;
        int fontSize;
        TextAlign alignment;
        Overflow overflow;
        Rect area;

        bool operator==(const Inputs&) const = default;
    };

    struct Letter {
        char32_t character;
        Vec2 pen;
    };

    void LayOut();
    void DrawLetters(DrawContext& context, float outline, Color tint);

    std::optional<Inputs> laidOutFor;
    std::vector<Letter> letters;
    float usedSize = 0;
    float usedHeight = 0;
    Mesh quad;
};

}  // namespace pomari
