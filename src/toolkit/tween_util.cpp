/*
 * Starts tweens on one object and reports to another. Each method packs its timing and the
 * completion message with `Options`, then hands `go` and the goal to the engine's tween functions.
 * The relative forms first turn their amount into what the engine call expects, and `ValueTo` also
 * sends the running value. `go` is dereferenced at once, so it has to be set, while `target` is
 * used by the callbacks.
 */
#include "toolkit/tween_util.h"

#include "engine/scene/scene_object.h"

namespace pomari::toolkit {
namespace {

constexpr float kDegreesPerTurn = 360;

// Builds the part that all the tweens share. The receiver of the message is `target`, which need
// not be the object that moves.
TweenOptions Options(Handle<SceneObject> target, float time, float speed, const std::string& text, EaseType ease,
                     LoopType loop) {
    // The text is captured by copy, because the callback runs after the caller's string may be
    // gone. The handle is given beside the callback as well as captured in it.
    return {time, speed, ease, loop, {target, [target, text] { target->Send("OnTweenComplete", text); }}};
}

}  // namespace

void TweenUtil::MoveTo(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 position, float time, float speed,
                       const std::string& completeparams, EaseType easeType, LoopType loopType) {
    // The position is passed on as the goal itself, with nothing added from where the object is
    // now.
    tween::MoveTo(*go, position, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::MoveFrom(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 position, float time, float speed,
                         const std::string& completeparams, EaseType easeType, LoopType loopType) {
    tween::MoveFrom(*go, position, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::ScaleTo(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 scale, float time, float speed,
                        const std::string& completeparams, EaseType easeType, LoopType loopType) {
    tween::ScaleTo(*go, scale, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::ScaleFrom(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 scale, float time, float speed,
                          const std::string& completeparams, EaseType easeType, LoopType loopType) {
    tween::ScaleFrom(*go, scale, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::ScaleAdd(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 amount, float time, float speed,
                         const std::string& completeparams, EaseType easeType, LoopType loopType) {
    // The goal is fixed at the call: a scale of 1 and an amount of 0.5 make 1.5. A call made while
    // another tween is changing the scale counts from the scale reached by then.
    tween::ScaleTo(*go, go->LocalScale() + amount, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::ScaleBy(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 amount, float time, float speed,
                        const std::string& completeparams, EaseType easeType, LoopType loopType) {
    // Here 1 leaves an axis as it is and 0 flattens it, so an amount of (2, 2, 1) doubles the
    // width and height only. As in `ScaleAdd`, the current scale is read once, at the call.
    tween::ScaleTo(*go, go->LocalScale() * amount, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::RotateTo(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 rotation, float time, float speed,
                         const std::string& completeparams, EaseType easeType, LoopType loopType) {
    tween::RotateTo(*go, rotation, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::RotateFrom(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 rotation, float time, float speed,
                           const std::string& completeparams, EaseType easeType, LoopType loopType) {
    tween::RotateFrom(*go, rotation, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::RotateAdd(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 amount, float time, float speed,
                          const std::string& completeparams, EaseType easeType, LoopType loopType) {
    // Unlike `ScaleAdd`, this hands over the amount itself and does not work out a goal from the
    // current rotation.
    tween::RotateAdd(*go, amount, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::RotateBy(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 amount, float time, float speed,
                         const std::string& completeparams, EaseType easeType, LoopType loopType) {
    // The amount is in turns and the engine call takes degrees: 0.25 becomes 90, and -0.5 becomes
    // -180. It is added to the rotation, not multiplied with it, unlike the amount in `ScaleBy`.
    tween::RotateAdd(*go, amount * kDegreesPerTurn, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::FadeTo(Handle<SceneObject> go, Handle<SceneObject> target, float alpha, float time, float speed,
                       const std::string& completeparams, EaseType easeType, LoopType loopType) {
    // The goal is a single alpha, so no colour is passed.
    tween::FadeTo(*go, alpha, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::FadeFrom(Handle<SceneObject> go, Handle<SceneObject> target, float alpha, float time, float speed,
                         const std::string& completeparams, EaseType easeType, LoopType loopType) {
    tween::FadeFrom(*go, alpha, Options(target, time, speed, completeparams, easeType, loopType));
}

void TweenUtil::ValueTo(Handle<SceneObject> go, Handle<SceneObject> target, float from, float to, float time,
                        const std::string& completeparams, EaseType easeType, LoopType loopType) {
    // Nothing on `go` is set here: the numbers reach `target` as "OnTweenUpdate" messages, and it
    // has to act on them itself. The speed is given as 0, the same value that scripts get by
    // default for the other tweens.
    tween::ValueTo(*go, from, to, {target, [target](float value) { target->Send("OnTweenUpdate", value); }},
                   Options(target, time, 0, completeparams, easeType, loopType));
}

}  // namespace pomari::toolkit
