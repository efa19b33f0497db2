/*
 * Spaces out the throws of the small coins and counts them until PhysicsObliqueThrow has reported
 * each landing.
 */
#include "lessons/gold/oblique_throw_pool.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "lessons/gold/gold_collect_animation.h"

namespace pomari::lessons {
namespace {

const Registration<ObliqueThrowPool, SceneScript> kRegistration("ObliqueThrowPool");

constexpr float kSecondsBetweenCoins = 0.22f;
constexpr float kSecondsBeforeEnd = 0.3f;

}  // namespace

void ObliqueThrowPool::AddCoin(int count) {
    for (int id = 0; id < std::min(count, kMostCoins); ++id) {
        // Counted when scheduled, not when thrown, so an early landing cannot end the reward while
        // others wait. A count of 6 is cut to 4, thrown at 0, 0.22, 0.44 and 0.66 seconds.
        ++coinsUnderWay;
        After(static_cast<float>(id) * kSecondsBetweenCoins, {this, [this, id] { Throw(id); }});
    }
    log::Info("当前pool池有: {}", coinsUnderWay);
    EndIfAllLanded();
}

void ObliqueThrowPool::CollectItem() {
    --coinsUnderWay;
    EndIfAllLanded();
}

void ObliqueThrowPool::Throw(int id) {
    const auto coin = Instantiate("Prefabs/Solvarra/coin", Owner(), Format("coin_{}", id));
    coin->SetPosition(Owner().GetAbove<GoldCollectAnimation>()->coin_start_position);
}

void ObliqueThrowPool::EndIfAllLanded() {
    if (coinsUnderWay == 0) After(kSecondsBeforeEnd, {this, [this] { end(); }});
}

}  // namespace pomari::lessons
