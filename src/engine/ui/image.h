#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace pomari {

/// Shows a sprite in its object's rectangle, or without one a plain colour. An object that has no rectangle gets the
/// sprite's size.
class Image : public Graphic {
public:
    enum class Style { Simple, Sliced, Filled };
    friend constexpr auto EnumNames(Style) { return std::array{"simple", "sliced", "filled"}; }

    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };
    friend constexpr auto EnumNames(Fill) { return std::array{"horizontal", "vertical", "radial"}; }

    static void Describe(Type<Image>& type);

    /// Gives the rectangle the sprite's size in pixels.
    void SetNativeSize();
    void Draw(DrawContext& context) override;
    /// Adds the image's shape, in the object's own space and in white, to an empty mesh.
    virtual void FillMesh(Mesh& mesh);

    std::shared_ptr<Sprite> sprite;
    Style style = Style::Simple;
    /// Simple: shows the sprite undistorted, as large as fits.
    bool keepAspect = false;
    /// Sliced: the width of the sprite's left and right edges and the height of its top and bottom ones, which are
    /// not stretched.
    Vec2 border{0};
    /// Filled: which part is shown.
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

protected:
    void OnCreate() override;

private:
    Mesh shape;
};

}  // namespace pomari
