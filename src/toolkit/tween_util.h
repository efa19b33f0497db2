/*
 * Declares static entry points that tween an object's position, scale, rotation or alpha, or a
 * plain number. Each call names two objects: `go` is the one that changes and `target` the one
 * whose components hear about it. Nothing is returned, so a caller learns how a tween gets on from
 * those messages and not from a handle to it. With the defaults a tween is linear, takes a `time`
 * of 1 and has `LoopType::none`.
 */
#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace pomari::toolkit {

/// Tweens that report by message: `go` is animated, and at the end of every cycle the components of `target` that have
/// declared `OnTweenComplete(text)` get `completeparams`. A `speed` above 0 takes the place of `time`.
class TweenUtil {
public:
    // The animated object comes first and the receiver second. Both have the same handle type, so
    // the compiler does not catch a swap. `time` counts only while `speed` is not above 0:
    // `MoveTo(go, target, p, 5, 2)` goes by the speed of 2 and ignores the 5.
    static void MoveTo(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 position, float time = 1,
                       float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                       LoopType loopType = LoopType::none);
    static void MoveFrom(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 position, float time = 1,
                         float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                         LoopType loopType = LoopType::none);
    static void ScaleTo(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 scale, float time = 1, float speed = 0,
                        const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                        LoopType loopType = LoopType::none);
    static void ScaleFrom(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 scale, float time = 1,
                          float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                          LoopType loopType = LoopType::none);
    // Has the same signature as `ScaleBy`, so exchanging the two compiles but changes what
    // `amount` means: as a factor, 1 on every axis leaves the scale as it is and 0 flattens it.
    static void ScaleAdd(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 amount, float time = 1,
                         float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                         LoopType loopType = LoopType::none);
    /// Multiplies the scale.
    static void ScaleBy(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 amount, float time = 1,
                        float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                        LoopType loopType = LoopType::none);
    // The two rotations that take an `amount` measure it differently: a quarter turn about one
    // axis is 90 for `RotateAdd` and 0.25 for `RotateBy`.
    static void RotateTo(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 rotation, float time = 1,
                         float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                         LoopType loopType = LoopType::none);
    static void RotateFrom(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 rotation, float time = 1,
                           float speed = 0, const std::string& completeparams = {},
                           EaseType easeType = EaseType::linear, LoopType loopType = LoopType::none);
    /// `amount` is in degrees.
    static void RotateAdd(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 amount, float time = 1,
                          float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                          LoopType loopType = LoopType::none);
    /// `amount` is in whole turns.
    static void RotateBy(Handle<SceneObject> go, Handle<SceneObject> target, Vec3 amount, float time = 1,
                         float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                         LoopType loopType = LoopType::none);
    // `alpha`, `time` and `speed` are three floats in a row, so only their order tells them apart.
    // `ValueTo` has no `speed`: there `completeparams` follows `time` directly, which matters when
    // a call is changed from one to the other.
    static void FadeTo(Handle<SceneObject> go, Handle<SceneObject> target, float alpha, float time = 1, float speed = 0,
                       const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                       LoopType loopType = LoopType::none);
    static void FadeFrom(Handle<SceneObject> go, Handle<SceneObject> target, float alpha, float time = 1,
                         float speed = 0, const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                         LoopType loopType = LoopType::none);
    /// Also sends `OnTweenUpdate(value)` at every step, the last one with `to`.
    static void ValueTo(Handle<SceneObject> go, Handle<SceneObject> target, float from, float to, float time = 1,
                        const std::string& completeparams = {}, EaseType easeType = EaseType::linear,
                        LoopType loopType = LoopType::none);
};

}  // namespace pomari::toolkit
