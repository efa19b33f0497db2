#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scene_object.h"

namespace pomari {

struct RayHit {
    Handle<Collider3D> collider;
    Vec3 point;
    float distance;
    Vec2 textureCoord;  ///< Only a mesh collider has one.
};

/// What lies at a place in the world. Triggers are found like any other collider.
namespace physics {

/// The 2D collider at a point. Of several it is the one in front: with the lowest z, then with the highest sorting
/// order of its object's first renderer, then the last in the hierarchy.
Handle<Collider2D> ColliderAt(Vec2 point, LayerMask mask = kAllLayers);
/// The object of that collider.
Handle<SceneObject> ObjectAt(Vec2 point, LayerMask mask = kAllLayers);

/// The first 3D collider that the ray meets.
std::optional<RayHit> CastRay(const Ray& ray, LayerMask mask = kAllLayers);

}  // namespace physics
}  // namespace pomari
