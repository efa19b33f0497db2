/*
 * Walks the scene and lists, parents before children, what each active object shows and a point
 * where a tap reaches it. The point is found by trial: `Probe` tries pixels across the visible
 * area, and `TapPoint` decides whether a hit there counts for the object. One `HitTest` serves the
 * whole walk.
 */
#include "host/scene_tree.h"

#include <algorithm>

#include "engine/input/hit_test.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/armature.h"
#include "engine/tween/state_animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pomari::host {
namespace {

/// Fractions of a side at which a tap is tried, from the middle outwards and then in the gaps, for thin shapes.
constexpr float kProbes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f, 0.42f, 0.58f, 0.27f, 0.73f, 0.12f, 0.88f};

/// A whole pixel of `area` that is on the screen and that passes the test.
template <class Test>
std::optional<Vec2> Probe(const Rect& area, const Test& reaches) {
    // Cut to the screen first, so that the fractions spread over the visible part: an object that
    // is half off the screen is first tried in the middle of the half that shows.
    const Rect visible = area.Intersection({Vec2(0), screen::Size()});
    if (visible.IsEmpty()) return std::nullopt;
    // Tries at most 13 × 13 = 169 points, and stops at the first that passes.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // Rounded down before the test, so that the pixel reported is the very one tested. An
            // area from (10, 10) that is 101 wide and 51 high is first tried at (60, 35).
            if (const Vec2 point = glm::floor(visible.At({x, y})); reaches(point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> TapPoint(Handle<SceneObject> object, const HitTest& hits) {
    // A collider must be hit itself. If none gives a point, the object can still get one as a
    // pointer handler below.
    for (const Handle<Component> component : object->Components()) {
        const auto collider = component.As<Collider>();
        if (!collider || !collider->IsLive()) continue;
        const auto reaches = [&](Vec2 point) { return hits.At(point) == object; };
        if (const auto point = Probe(Apply(Camera::MainView(), collider->WorldBounds()), reaches)) return point;
    }
    // Only the object that handles the pointer gets a point, so a label inside a button has none
    // of its own. A hit on the label does count for the button, because the test looks for the
    // handler nearest to whatever was hit.
    if (NearestWith<PointerHandler>(object) != object) return std::nullopt;
    return Probe(Apply(Canvas::ToScreen(*object), object->LocalRect()),
                 [&](Vec2 point) { return NearestWith<PointerHandler>(hits.At(point)) == object; });
}

std::shared_ptr<Sprite> SpriteOf(const SceneObject& object) {
    if (const auto image = object.Get<Image>()) return image->sprite;
    if (const auto renderer = object.Get<SpriteRenderer>()) return renderer->sprite;
    return nullptr;
}

void Describe(const SceneObject::Owned& objects, const HitTest& hits, Json& list) {
    for (const auto& object : objects) {
        // Skipping an object skips its children too, since the recursion comes further down.
        if (!object->IsActive() || object->IsDoomed()) continue;
        Json entry{{"path", object->Path()}};
        if (const auto text = object->Get<Text>()) entry["text"] = text->text;
        if (const auto sprite = SpriteOf(*object)) entry["sprite"] = sprite->name;
        if (const auto animator = object->Get<StateAnimator>(); animator && !animator->CurrentState().empty()) {
            entry["animation"] = animator->CurrentState();
        }
        // Uses the same key as the animator above, so the armature's name wins when an object has
        // both.
        if (const auto armature = object->Get<Armature>()) entry["animation"] = armature->AnimationName();
        if (const auto point = TapPoint(*object, hits)) {
            // Flipped to count from the top, as the drive channel's pointer commands do: on a
            // screen 720 high, y 700 is reported as 20. The casts lose nothing, because `Probe`
            // gives whole pixels.
            entry["tap"] = {static_cast<int>(point->x), screen::Height() - static_cast<int>(point->y)};
        }
        list.push_back(std::move(entry));
        Describe(object->OwnedChildren(), hits, list);
    }
}

}  // namespace

Json DescribeSceneTree() {
    Json list = Json::array();
    Describe(SceneObject::TopLevel(), HitTest(), list);
    return list;
}

}  // namespace pomari::host
