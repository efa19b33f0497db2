/*
 * Picks the object under a point by walking the draw list from front to back, with the nearest
 * collider, if there is one, as the fallback.
 */
#include "engine/input/hit_test.h"

#include <ranges>

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace pomari {

Handle<SceneObject> HitTest::At(Vec2 point) const { return FrontAt(point, ColliderAt(point)); }

Handle<SceneObject> HitTest::InterfaceAt(Vec2 point) const { return FrontAt(point, nullptr); }

Handle<SceneObject> HitTest::ColliderAt(Vec2 point) {
    const Ray sight = Camera::MainRay(point);
    const Handle<SceneObject> flat = physics::ObjectAt(sight.origin);
    const auto solid = physics::CastRay(sight);
    // The smaller z is nearer: a solid hit at 2 beats a flat object at 5. On a tie the flat one
    // wins.
    return solid && (!flat || solid->point.z < flat->Position().z) ? solid->collider->OwnerHandle() : flat;
}

Handle<SceneObject> HitTest::FrontAt(Vec2 point, Handle<SceneObject> withCollider) const {
    for (const auto& item : std::views::reverse(visuals.Items())) {
        SceneObject& object = item.visual->Owner();
        // The clip is tested in screen space, the press in the visual's own space.
        if (item.state.clip.Contains(point) && item.visual->TakesPress(Apply(Inverse(item.state.toScreen), point))) {
            const Handle<Canvas> canvas = object.GetAbove<Canvas>();
            if (!withCollider || !canvas || !canvas->yieldsToColliders) return object;
        }
        // Once the collider's own drawing is reached, what remains lies behind it, so the collider
        // wins.
        if (withCollider && object.IsWithin(*withCollider) && dynamic_cast<Renderer*>(item.visual)) break;
    }
    return withCollider;
}

}  // namespace pomari
