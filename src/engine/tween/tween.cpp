/*
 * Keeps one list of running tweens and steps it once for each call of `Update`. The functions that
 * start one all end in `Start`, most of them through `Between`, and hand it a pose, a function
 * that puts the object at a given progress. `Update` passes the frame's seconds to `Advance`,
 * which turns them into eased progress and calls the pose. A tween is ended by setting `isOver`,
 * and `Update` erases it later, before it calls the completions. The scope class `OwnedBy` shares
 * `ownerOfNew` with every tween built during its life.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/spline.h"

namespace pomari::tween {
namespace {

/// Keeps rounding from adding a frame to a tween that lasts a whole number of them.
constexpr double kTimeTolerance = 1e-4;
/// An object this close to the first node of a path counts as standing on it.
constexpr float kOnNodeDistance = 0.01f;

enum class Kind { Move, Scale, Rotate, Fade, Value };

/// Puts the object at a fraction of its way.
using Pose = std::function<void(SceneObject& object, float progress)>;

// Empty means that new tweens have no owner. That differs from a handle whose object is gone,
// which makes `Update` end the tween.
std::optional<Handle<Object>> ownerOfNew;

struct Tween {
    Handle<SceneObject> object;
    Kind kind;
    Pose pose;
    TweenOptions options;
    float duration;
    // Read when the tween is built, so a later change of `ownerOfNew` leaves running tweens alone.
    std::optional<Handle<Object>> owner = ownerOfNew;
    uint64_t startFrame = game_time::Frame();
    double elapsed = 0;
    bool isReturning = false;
    bool isOver = false;

    /// Tells whether a cycle ended.
    bool Advance(SceneObject& target, float seconds) {
        elapsed += seconds;
        const bool atEnd = elapsed >= duration - kTimeTolerance;
        // A duration of 0 counts as at its end from the first step, so the division never meets a
        // zero.
        const float t = atEnd ? 1 : static_cast<float>(elapsed / duration);
        // The way back runs the same ease in reverse: a quarter of the way back asks it for 0.75.
        pose(target, Ease(options.ease, isReturning ? 1 - t : t));
        if (!atEnd) return false;

        // Carries the surplus into the next cycle: with a duration of 1, 1.25 elapsed leaves 0.25.
        // After 3.25 it is also 0.25, so a long frame reports one end, not three. The maximum
        // covers an end reached a little early through the tolerance, where the difference is
        // negative.
        elapsed = duration > 0 ? std::fmod(std::max(0.0, elapsed - duration), duration) : 0;
        // Each direction is a cycle of its own, so there and back completes twice.
        if (options.loop == LoopType::pingPong) {
            isReturning = !isReturning;
        } else if (options.loop != LoopType::loop) {
            isOver = true;
        }
        return true;
    }
};

// Only `Update` removes tweens, so a listener can start and stop them while it runs.
std::vector<std::unique_ptr<Tween>> tweens;

float Start(SceneObject& object, Kind kind, float distance, TweenOptions options, Pose pose) {
    for (const auto& other : tweens) {
        // Only marked, because `Update` may be walking the list at this moment.
        if (other->kind == kind && other->object.Id() == object.Id()) other->isOver = true;
    }
    // A distance of 300 at speed 100 gives 3 seconds, whatever `time` says. Without any distance a
    // tween by speed gets 0 and reaches its end on its first step.
    const float duration = std::max(0.0f, options.speed > 0 ? distance / options.speed : options.time);
    tweens.push_back(std::make_unique<Tween>(Tween{object, kind, std::move(pose), std::move(options), duration}));
    return duration;
}

// Sets the start value at once, since the first step comes only in a later frame. The distance is
// a straight line through all three axes: turning 30 degrees on one and 40 on another counts as 50
// for the speed.
float Between(SceneObject& object, Kind kind, void (Transform::*set)(Vec3), Vec3 from, Vec3 to, TweenOptions options) {
    (object.*set)(from);
    return Start(object, kind, glm::distance(from, to), std::move(options),
                 [=](SceneObject& target, float progress) { (target.*set)(glm::mix(from, to, progress)); });
}

float Rotate(SceneObject& object, Vec3 from, Vec3 to, TweenOptions options) {
    return Between(object, Kind::Rotate, &Transform::SetRotation, from, to, std::move(options));
}

/// The same orientation as `angles`, written within half a turn of `reference`.
Vec3 NearestTo(Vec3 reference, Vec3 angles) {
    for (int axis = 0; axis < 3; ++axis) {
        // With a reference of 350, an angle of 10 becomes 370, 20 degrees away instead of 340.
        angles[axis] = reference[axis] + std::remainder(angles[axis] - reference[axis], 360.0f);
    }
    return angles;
}

// Notes each renderer's range once, so one added below the object later is not part of the fade.
float Fade(SceneObject& object, float alpha, bool startsAtAlpha, TweenOptions options) {
    struct Range {
        Handle<Renderer> renderer;
        float from, to;
    };
    std::vector<Range> ranges;
    float distance = 0;
    for (const Handle<Renderer> renderer : object.GetAllBelow<Renderer>(true)) {
        const float own = renderer->color.a;
        ranges.push_back(startsAtAlpha ? Range{renderer, alpha, own} : Range{renderer, own, alpha});
        // The largest change sets the duration, and the others arrive with it. Fading alphas of 1
        // and 0.5 to 0 at speed 0.5 takes both 2 seconds.
        distance = std::max(distance, std::abs(alpha - own));
    }
    Pose pose = [ranges = std::move(ranges)](SceneObject&, float progress) {
        for (const auto& [renderer, from, to] : ranges) {
            // A renderer can be destroyed during the fade, hence the check of its handle.
            if (renderer) renderer->color.a = std::clamp(std::lerp(from, to, progress), 0.0f, 1.0f);
        }
    };
    // Shows the start values now, which makes `FadeFrom` jump without waiting for a step. This has
    // to come before `pose` is moved away.
    pose(object, 0);
    return Start(object, Kind::Fade, distance, std::move(options), std::move(pose));
}

}  // namespace

float MoveTo(SceneObject& object, Vec3 position, TweenOptions options) {
    return Between(object, Kind::Move, &Transform::SetPosition, object.Position(), position, std::move(options));
}

float MoveFrom(SceneObject& object, Vec3 position, TweenOptions options) {
    return Between(object, Kind::Move, &Transform::SetPosition, position, object.Position(), std::move(options));
}

float MoveAlong(SceneObject& object, std::vector<Vec3> nodes, TweenOptions options) {
    // The empty case is tested first, because `front` must not be called on an empty vector.
    if (!nodes.empty() && glm::distance(object.Position(), nodes.front()) > kOnNodeDistance) {
        nodes.insert(nodes.begin(), object.Position());
    }
    const Spline path(nodes);
    // Makes the same test as `Start`, so that the pace along the curve agrees with how the
    // duration was found. It is done before `options` is moved.
    const auto pointAt = options.speed > 0 ? &Spline::AtLength : &Spline::At;
    return Start(object, Kind::Move, path.Length(), std::move(options),
                 [=](SceneObject& target, float progress) { target.SetPosition((path.*pointAt)(progress)); });
}

float ScaleTo(SceneObject& object, Vec3 scale, TweenOptions options) {
    return Between(object, Kind::Scale, &Transform::SetLocalScale, object.LocalScale(), scale, std::move(options));
}

float ScaleFrom(SceneObject& object, Vec3 scale, TweenOptions options) {
    return Between(object, Kind::Scale, &Transform::SetLocalScale, scale, object.LocalScale(), std::move(options));
}

float RotateTo(SceneObject& object, Vec3 rotation, TweenOptions options) {
    // Rewrites the start and not the target, so the object ends on exactly the angles asked for:
    // from 350 to 10 it starts at -10.
    return Rotate(object, NearestTo(rotation, object.Rotation()), rotation, std::move(options));
}

float RotateFrom(SceneObject& object, Vec3 rotation, TweenOptions options) {
    return Rotate(object, NearestTo(object.Rotation(), rotation), object.Rotation(), std::move(options));
}

float RotateAdd(SceneObject& object, Vec3 degrees, TweenOptions options) {
    // Goes without `NearestTo`, which would reduce 720 degrees to no turn at all.
    return Rotate(object, object.Rotation(), object.Rotation() + degrees, std::move(options));
}

float FadeTo(SceneObject& object, float alpha, TweenOptions options) {
    return Fade(object, alpha, false, std::move(options));
}

float FadeFrom(SceneObject& object, float alpha, TweenOptions options) {
    return Fade(object, alpha, true, std::move(options));
}

// Nothing is reported at the start, unlike the poses that `Between` and `Fade` apply at once. The
// first call of `onUpdate` comes with the first step.
float ValueTo(SceneObject& object, float from, float to, Callback<void(float)> onUpdate, TweenOptions options) {
    return Start(object, Kind::Value, std::abs(to - from), std::move(options),
                 [=](SceneObject&, float progress) { Guard([&] { onUpdate(std::lerp(from, to, progress)); }); });
}

// Remembers the owner it replaces, so these scopes can be nested and the outer owner returns when
// the inner scope ends.
OwnedBy::OwnedBy(Handle<Object> owner) : previous(std::exchange(ownerOfNew, owner)) {}

OwnedBy::~OwnedBy() { ownerOfNew = previous; }

void Stop(const SceneObject& object) {
    for (const auto& tween : tweens) {
        if (tween->object.Id() == object.Id()) tween->isOver = true;
    }
}

void Update() {
    const float seconds = game_time::Delta();
    std::vector<Action> completions;
    // By index, because a completion may start further tweens, which wait for the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // The reference stays good if a listener starts a tween during `Advance`: the vector may
        // move its pointers, but not the tweens they point to.
        Tween& tween = *tweens[i];
        SceneObject* object = tween.object.Get();
        // Has to come before `object` is used, since a null one is skipped through `isOver` on the
        // next line. A tween that ends here does not complete.
        if (!object || object->IsDoomed() || (tween.owner && !*tween.owner)) tween.isOver = true;
        // While no time passes nothing moves, but tweens that are over are still erased below.
        if (tween.isOver || seconds <= 0 || tween.startFrame == game_time::Frame()) continue;
        if (object->IsActiveInHierarchy() && tween.Advance(*object, seconds)) {
            // Copied, because a tween that is over is erased before its completion is called.
            completions.push_back(tween.options.onComplete);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->isOver; });
    // Last, so that a listener finds every object where this frame has put it.
    for (const Action& completion : completions) Guard(completion);
}

}  // namespace pomari::tween
