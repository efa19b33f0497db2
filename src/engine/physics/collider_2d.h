#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/flat_shape.h"

namespace pomari {

/// A collider in the plane of x and y. Its measures are in its object's own space.
class Collider2D : public Collider {
public:
    static void Describe(Type<Collider2D>& type);

    Vec2 offset{0};

    virtual FlatShape WorldShape() const = 0;
    bool Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }

    bool Is2D() const final { return true; }
    bool Overlaps(const Collider& other) const final;
    Rect WorldBounds() const final { return WorldShape().Bounds(); }

protected:
    std::vector<Vec2> ToWorld(std::vector<Vec2> points) const;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 size{1};

    FlatShape WorldShape() const override;
};

/// Stays round: the larger of the object's scales counts.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float radius = 0.5f;

    FlatShape WorldShape() const override;
};

/// One closed outline, which may be concave.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);

    std::vector<Vec2> points;

    FlatShape WorldShape() const override { return {ToWorld(points)}; }
};

}  // namespace pomari
