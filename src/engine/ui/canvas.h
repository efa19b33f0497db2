#pragma once

#include <array>

#include "engine/render/visual.h"

namespace pomari {

/// The root of an interface tree, whose units are design pixels and whose objects are drawn in hierarchy order.
/// A canvas inside another one only gives its part of the tree a sorting order of its own.
class Canvas : public Visual {
public:
    enum class Mode {
        Overlay,  ///< Fills the screen, in front of the world. World positions in it are screen pixels.
        Camera,   ///< Fills the main camera's view, and is sorted among the world's renderers.
        World,    ///< Stays where its object is put.
    };
    friend constexpr auto EnumNames(Mode) { return std::array{"overlay", "camera", "world"}; }

    static void Describe(Type<Canvas>& type);

    /// From an object's own space to screen pixels, whether it is in a canvas or in the world.
    static Matrix ToScreen(const SceneObject& object);
    static Vec2 ScreenToLocal(const SceneObject& object, Vec2 point);

    /// Screen pixels per canvas unit. Until it is set, the canvas is 720 units high.
    float ScaleFactor() const;
    void SetScaleFactor(float value);

    void Arrange(DrawState& state) const override;

    Mode mode = Mode::Overlay;
    int sortingOrder = 0;
    /// A press goes to a collider in the world even where this canvas covers it.
    bool yieldsToColliders = false;

private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }
    void OnParentChanged() override { Fit(); }

    bool IsNested() const;
    void Fit();

    float scaleFactor = 0;
};

}  // namespace pomari
