#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace pomari {

/// How a rectangle sits in its parent's. Anchors and pivot are fractions from the lower left corner.
struct RectLayout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};  ///< Added to the space between the anchors.
};

enum class Edge { Left, Right, Bottom, Top };

/// The place of a scene object: position, rotation and scale, and for an interface object an anchored rectangle.
/// Rotations are Euler angles in degrees.
class Transform : public Object {
public:
    Vec3 LocalPosition() const { return offset + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 value) { offset = value - Vec3(AnchorPoint(), 0); }
    Vec3 LocalRotation() const { return rotation; }
    void SetLocalRotation(Vec3 value) { rotation = value; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value) { scale = value; }

    Vec3 Position() const;
    void SetPosition(Vec3 value);
    /// The sum of the local rotations up the hierarchy: exact while they all turn about one axis.
    Vec3 Rotation() const { return rotation + (above ? above->Rotation() : Vec3(0)); }
    void SetRotation(Vec3 value) { rotation = value - (above ? above->Rotation() : Vec3(0)); }
    Vec3 WorldScale() const { return scale * (above ? above->WorldScale() : Vec3(1)); }
    /// Turns about the axis that faces the viewer; counter-clockwise for positive degrees.
    void Turn(float degrees);

    Matrix LocalMatrix() const { return Compose(LocalPosition(), rotation, scale); }
    Matrix WorldMatrix() const { return above ? above->WorldMatrix() * LocalMatrix() : LocalMatrix(); }
    Vec3 ToWorld(Vec3 local) const { return Apply(WorldMatrix(), local); }
    Vec3 ToLocal(Vec3 world) const { return Apply(Inverse(WorldMatrix()), world); }

    bool HasRect() const { return layout.has_value(); }
    /// Gives the object a rectangle if it has none.
    RectLayout& Layout() { return layout ? *layout : layout.emplace(); }
    Vec2 Size() const;
    void SetSize(Vec2 value);
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value) { offset = Vec3(value, offset.z); }
    /// Covers the parent's rectangle exactly, at scale 1.
    void Stretch();
    /// Anchors the rectangle to one edge of its parent, `inset` away from it and `size` deep.
    void PlaceAtEdge(Edge edge, float inset, float size);

protected:
    Transform* above = nullptr;

private:
    Vec2 AnchorPoint() const;

    Vec3 offset{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::optional<RectLayout> layout;
};

}  // namespace pomari
