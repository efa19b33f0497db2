#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/solid.h"

namespace pomari {

struct Mesh;

/// A collider in space. Its measures are in its object's own space.
class Collider3D : public Collider {
public:
    static void Describe(Type<Collider3D>& type);

    Vec3 center{0};

    virtual std::vector<Solid> WorldSolids() const = 0;
    /// The nearest place at which the ray meets the surface.
    std::optional<SurfaceHit> Cast(const Ray& ray) const;

    bool Is2D() const final { return false; }
    bool Overlaps(const Collider& other) const final;
    Rect WorldBounds() const final;
};

class BoxCollider3D : public Collider3D {
public:
    static void Describe(Type<BoxCollider3D>& type);

    Vec3 size{1};

    std::vector<Solid> WorldSolids() const override;
};

/// Stays round: the largest of the object's scales counts.
class SphereCollider3D : public Collider3D {
public:
    static void Describe(Type<SphereCollider3D>& type);

    float radius = 0.5f;

    std::vector<Solid> WorldSolids() const override;
};

/// The surface of a small mesh; every triangle is tested.
class MeshCollider3D : public Collider3D {
public:
    /// Null takes the mesh that the object's `MeshRenderer` draws.
    std::shared_ptr<const Mesh> mesh;

    std::vector<Solid> WorldSolids() const override;
};

}  // namespace pomari
