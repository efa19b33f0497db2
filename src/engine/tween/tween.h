#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/registry/value.h"
#include "engine/tween/ease.h"

namespace pomari {

class SceneObject;

/// Level scripts pass these as numbers, so the order is fixed.
enum class LoopType { none, loop, pingPong };
constexpr auto EnumNames(LoopType) { return std::array{"none", "loop", "pingPong"}; }

struct TweenOptions {
    float time = 1;   ///< Seconds for one cycle.
    float speed = 0;  ///< Units or degrees a second. Above 0 it takes the place of `time`.
    EaseType ease = EaseType::linear;
    LoopType loop = LoopType::none;
    Action onComplete;  ///< At the end of every cycle.

    static auto Members() {
        return std::tuple{Member{"time", &TweenOptions::time}, Member{"speed", &TweenOptions::speed},
                          Member{"ease", &TweenOptions::ease}, Member{"loop", &TweenOptions::loop},
                          Member{"onComplete", &TweenOptions::onComplete}};
    }
};

/// Gradual changes of scene objects, in game time. Positions and rotations are those in the world, scales are local.
///
/// A tween makes its first step in the frame after it was started, waits while its object is inactive, and ends with
/// it. It replaces a running tween of its own kind (move, scale, rotate, fade or value) on that object, which then
/// never completes. Every function that starts one gives the seconds that a cycle takes.
namespace tween {

float MoveTo(SceneObject& object, Vec3 position, TweenOptions options = {});
/// The `From` forms jump to the given value and go back to the present one.
float MoveFrom(SceneObject& object, Vec3 position, TweenOptions options = {});
/// Follows a smooth curve through the nodes, which begins at the object when that is not on the first node. By speed
/// the pace is even; by time every section takes equally long. Throws when there are no nodes.
float MoveAlong(SceneObject& object, std::vector<Vec3> nodes, TweenOptions options = {});

float ScaleTo(SceneObject& object, Vec3 scale, TweenOptions options = {});
float ScaleFrom(SceneObject& object, Vec3 scale, TweenOptions options = {});

/// These two take the shorter way round.
float RotateTo(SceneObject& object, Vec3 rotation, TweenOptions options = {});
float RotateFrom(SceneObject& object, Vec3 rotation, TweenOptions options = {});
/// Turns by exactly these degrees, however many turns that is.
float RotateAdd(SceneObject& object, Vec3 degrees, TweenOptions options = {});

/// Changes the opacity of every renderer on the object and below it, each from or to its own.
float FadeTo(SceneObject& object, float alpha, TweenOptions options = {});
float FadeFrom(SceneObject& object, float alpha, TweenOptions options = {});

/// Runs a number from one value to another and reports it at every step.
float ValueTo(SceneObject& object, float from, float to, Callback<void(float)> onUpdate, TweenOptions options = {});

/// Tweens that are started while one of these exists also end, where they are, with its object.
class OwnedBy {
public:
    explicit OwnedBy(Handle<Object> owner);
    ~OwnedBy();

private:
    std::optional<Handle<Object>> previous;
};

/// Ends every tween of the object where it is, without completing it.
void Stop(const SceneObject& object);

/// Advances every tween and then reports those that completed. Only the frame loop calls it.
void Update();

}  // namespace tween
}  // namespace pomari
