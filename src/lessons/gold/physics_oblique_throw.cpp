/*
 * Flies one small coin for a fixed second, then reports it to the pool and removes it.
 */
#include "lessons/gold/physics_oblique_throw.h"

#include "engine/tween/tween.h"
#include "lessons/gold/gold_collect_animation.h"
#include "lessons/gold/oblique_throw_pool.h"
#include "toolkit/tween_path.h"

namespace pomari::lessons {
namespace {

const Registration<PhysicsObliqueThrow, SceneScript> kRegistration("PhysicsObliqueThrow");

constexpr float kFlightSeconds = 1;
constexpr float kDegreesPerTick = 5;

}  // namespace

void PhysicsObliqueThrow::OnStart() {
    // The landing hangs on this timer and not on the tween, so a coin without a path still reaches
    // the pool's count.
    After(kFlightSeconds, {this, &PhysicsObliqueThrow::Land});
    if (const auto path = toolkit::TweenPath::GetPath(GoldCollectAnimation::describe)) {
        tween::MoveAlong(Owner(), *path, {.time = kFlightSeconds});
    }
}

void PhysicsObliqueThrow::OnFixedStep() { Owner().Turn(kDegreesPerTick); }

void PhysicsObliqueThrow::Land() {
    // Throw names the first coin "coin_0", so the landing sound plays once per throw.
    if (Owner().name == "coin_0") Owner().GetAbove<GoldCollectAnimation>()->play_clip();
    Owner().GetAbove<ObliqueThrowPool>()->CollectItem();
    Owner().Destroy();
}

}  // namespace pomari::lessons
