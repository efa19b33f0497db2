#pragma once

#include <array>
#include <optional>
#include <variant>

#include "engine/core/math.h"

namespace pomari {

/// Where a ray meets a surface.
struct SurfaceHit {
    float distance = 0;
    Vec2 textureCoord{0};  ///< Only a triangle has one.
};

/// A convex piece of a 3D collider, in the world.
struct Solid {
    struct Sphere {
        Vec3 center;
        float radius;
    };

    struct Box {
        Vec3 center;
        std::array<Vec3, 3> axes;  ///< Of length 1.
        Vec3 halfSize;
    };

    struct Triangle {
        std::array<Vec3, 3> corners;
        std::array<Vec2, 3> textureCoords;
    };

    std::variant<Sphere, Box, Triangle> shape;

    /// The ray's direction has length 1. One that starts inside does not hit. A triangle is hit from either side.
    std::optional<SurfaceHit> Cast(const Ray& ray) const;
    bool Overlaps(const Solid& other) const;
    /// Widens axis-aligned bounds until they hold this piece.
    void Enclose(Vec3& min, Vec3& max) const;
};

}  // namespace pomari
