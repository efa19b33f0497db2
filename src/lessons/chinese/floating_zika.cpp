/*
 * Moves an object round a circle about the place where it was created, one step per fixed tick
 * while `animate` is set. `OnCreate` has to run first, because it records the centre and works out
 * the speed.
 */
#include "lessons/chinese/floating_zika.h"

#include <numbers>

#include "engine/core/game_time.h"
#include "engine/core/random.h"

namespace pomari::lessons {
namespace {

const Registration<FloatingZika, loading::ILParamBehaviour> kRegistration("FloatingZika");

constexpr float kHalfTurn = std::numbers::pi_v<float>;

}  // namespace

void FloatingZika::Describe(Type<FloatingZika>& type) {
    type.Field("offset", &FloatingZika::offset)
        .Field("frequency", &FloatingZika::frequency)
        .Field("playAwake", &FloatingZika::playAwake)
        .Method("Play", &FloatingZika::Play)
        .Method("Stop", &FloatingZika::Stop);
}

void FloatingZika::OnCreate() {
    // A frequency of zero would divide by zero below.
    if (std::abs(frequency) < std::numeric_limits<float>::epsilon()) frequency = 1;
    originPosition = Owner().LocalPosition();
    // Starts at a random angle within half a turn, so objects created together need not move in
    // step.
    tick = random::Between(0.0f, kHalfTurn);
    // This is the angle covered in a second, so `frequency` is the seconds that half a turn takes:
    // 2 gives a full circle in 4 seconds.
    amplitude = kHalfTurn / frequency;
    animate = playAwake;
}

void FloatingZika::OnFixedStep() {
    if (!animate) return;
    tick += game_time::kTick * amplitude;
    // Set from the centre instead of added to the current position, so rounding errors do not pile
    // up into a drift.
    Owner().SetLocalPosition(originPosition + Vec3(std::cos(tick), std::sin(tick), 0) * offset);
}

void FloatingZika::SetFloating(bool isFloating) {
    // The object returns to the centre on starting as well as on stopping. `tick` is kept, so
    // floating goes on from the angle it had reached.
    Owner().SetLocalPosition(originPosition);
    animate = isFloating;
}

}  // namespace pomari::lessons
