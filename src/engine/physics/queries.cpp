/*
 * Finds colliders by walking the whole list of enabled ones, with the mask and the dimension
 * tested before any geometry.
 */
#include "engine/physics/queries.h"

#include <tuple>

#include "engine/render/renderer.h"

namespace pomari::physics {
namespace {

/// Compares greater for an object that is further in front.
auto Frontness(SceneObject& object) {
    // The tuple compares z first, then sorting order, then the path of sibling indices from the
    // root. A child with path {0, 2, 1} beats its parent with {0, 2}, as the longer of two equal
    // beginnings is greater.
    const auto renderers = object.GetAllBelow<Renderer>();
    std::vector<int> place;
    for (Handle<SceneObject> step = object; step; step = step->Parent()) {
        place.insert(place.begin(), step->SiblingIndex());
    }
    return std::tuple(-object.Position().z, renderers.empty() ? 0 : renderers.front()->SortingOrder(), place);
}

}  // namespace

Handle<Collider2D> ColliderAt(Vec2 point, LayerMask mask) {
    Collider2D* front = nullptr;
    for (Collider* collider : Collider::All()) {
        if (!collider->Is2D() || !collider->IsSeenBy(mask)) continue;
        auto* flat = static_cast<Collider2D*>(collider);
        // On a tie, as between two colliders of one object, the one enabled earlier stays.
        if (flat->Contains(point) && (!front || Frontness(flat->Owner()) > Frontness(front->Owner()))) front = flat;
    }
    return front;
}

Handle<SceneObject> ObjectAt(Vec2 point, LayerMask mask) {
    const Handle<Collider2D> collider = ColliderAt(point, mask);
    return collider ? collider->OwnerHandle() : Handle<SceneObject>();
}

std::optional<RayHit> CastRay(const Ray& ray, LayerMask mask) {
    // A zero direction cannot be normalised.
    if (ray.direction == Vec3(0)) return std::nullopt;
    // With unit length, the distances are in world units and can be compared between colliders.
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    std::optional<RayHit> first;
    for (Collider* collider : Collider::All()) {
        if (collider->Is2D() || !collider->IsSeenBy(mask)) continue;
        auto* solid = static_cast<Collider3D*>(collider);
        if (const auto hit = solid->Cast(unit); hit && (!first || hit->distance < first->distance)) {
            first = RayHit{solid, unit.origin + unit.direction * hit->distance, hit->distance, hit->textureCoord};
        }
    }
    return first;
}

}  // namespace pomari::physics
