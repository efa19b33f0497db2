/*
 * Measures engine steps while 200 sprites under one turned parent are each moved, scaled, rotated
 * or faded by a tween.
 */
#include "benchmark.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace pomari::bench {
namespace {

constexpr int kTweens = 200;
constexpr int kFrames = 2000;

const Benchmark kTweening("tweens", "200 tweens of every kind: a frame without drawing", [](Engine& engine) {
    SceneObject& stage = SceneObject::Create("stage");
    stage.Turn(10);
    for (int i = 0; i < kTweens; ++i) {
        SceneObject& object = SceneObject::Create("actor", stage);
        object.Add<SpriteRenderer>();
        // The remainder walks through the eases in turn, starting over after the last, so the cast
        // stays within the enum's count.
        const TweenOptions options{.ease = static_cast<EaseType>(i % EnumNames(EaseType{}).size()),
                                   .loop = LoopType::pingPong};
        // Gives 40 objects to each of the five cases; object 7, for example, has remainder 2 and
        // is scaled.
        switch (i % 5) {
            case 0: tween::MoveTo(object, {3, 2, 0}, options); break;
            case 1: tween::MoveAlong(object, {{1, 2, 0}, {3, 1, 0}, {4, 4, 0}}, options); break;
            case 2: tween::ScaleTo(object, Vec3(2), options); break;
            case 3: tween::RotateAdd(object, {0, 0, 360}, options); break;
            default: tween::FadeTo(object, 0, options);
        }
    }
    Report("200 tweens of all kinds, a frame without drawing", Milliseconds([&] { engine.Step(); }, kFrames), "ms",
           "< 1");
});

}  // namespace
}  // namespace pomari::bench
