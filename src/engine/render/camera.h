#pragma once

#include "engine/scene/component.h"

namespace pomari {

/// An orthographic view of the world along +z, centred on its object.
class Camera : public Component {
public:
    static constexpr float kDesignHalfHeight = kDesignHeight / kPixelsPerUnit / 2;

    static void Describe(Type<Camera>& type);

    /// The live camera that was enabled last; empty when the scene has none.
    static Handle<Camera> Main();
    /// From the world to screen pixels. Without a main camera, the view is that of a default one at the origin.
    static Matrix MainView();
    /// The line of sight through a screen point in that view. It starts in front of all that is shown.
    static Ray MainRay(Vec2 point);

    Matrix View() const;
    float Aspect() const;
    /// The point on the plane z = 0.
    Vec3 ScreenToWorld(Vec2 point) const;
    /// The line of sight through a screen point. It starts in front of all that is shown.
    Ray ScreenRay(Vec2 point) const;
    Vec2 WorldToScreen(Vec3 point) const;

    /// Half of the height that is shown, in world units.
    float halfHeight = kDesignHalfHeight;
    Color background = kBlack;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pomari
