/*
 * Works out what a track gives at one moment: a bone track eases between the two keys around it, a
 * slot track keeps the display of the latest key reached. Both use a binary search, so the keys
 * have to be sorted and not empty.
 */
#include "engine/skeleton/animation_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pomari {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kOvershoot = 1.7f;

float Eased(KeyEase ease, float t) {
    switch (ease) {
        case KeyEase::Smooth: return t * t * (3 - 2 * t);
        case KeyEase::Linear: return t;
        // Quarters of a sine wave, so that "out" followed by "in" swings like a pendulum.
        case KeyEase::In: return 1 - std::cos(t * kQuarterTurn);
        case KeyEase::Out: return std::sin(t * kQuarterTurn);
        case KeyEase::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case KeyEase::Hold: break;
    }
    return 0;
}

}  // namespace

float BoneTrack::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& key = *std::prev(next);
    if (next == keys.end()) return key.value;
    // `next` is later than `time` and `key` is not, so the divisor is positive. Linear keys of 10
    // at 0 s and 20 at 2 s give 12.5 at 0.5 s.
    return key.value + (next->value - key.value) * Eased(key.ease, (time - key.time) / (next->time - key.time));
}

int SlotTrack::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return (next == keys.begin() ? next : std::prev(next))->display;
}

}  // namespace pomari
