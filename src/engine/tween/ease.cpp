/*
 * Maps a fraction of time to a fraction of a motion. Each family is written once as its slow
 * start, and the templates Out and InOut derive the other two forms from it. A single table ties
 * names to curves in the order of the enum, so the same number serves the lookup by name and the
 * call in Ease. Ease also pins both ends, which lets the formulas be inexact there.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/error.h"

namespace pomari {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  ///< Overshoots by a tenth of the way.
constexpr float kSwingPeriod = 0.3f;

using Shape = float (*)(float);

// The families, each as the curve that starts slowly.
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Gives 1/1024 rather than 0 at the start; Ease answers for t = 0 itself.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// Dips below 0 first: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
float Back(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 2 * kPi / kSwingPeriod); }

/// Four arcs of one parabola, each half as wide as the next.
float Bounce(float t) {
    // Measures from the peak of the widest arc and steps to the arc that holds t. For t = 0.5,
    // 1.375 lies outside the half-width 1, so it becomes -0.125 with half-width 0.5, and the
    // result is 0.25 - 0.015625 = 0.234375.
    float fromPeak = (1 - t) * 2.75f;
    float halfWidth = 1;
    for (; fromPeak > halfWidth && halfWidth > 0.125f; halfWidth /= 2) fromPeak -= 1.5f * halfWidth;
    return Quad(halfWidth) - Quad(fromPeak);
}

template <Shape In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    // Two half-size copies meet at 0.5: InOut<Quad>(0.75) is 1 - Quad(0.5) / 2 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float Linear(float t) { return t; }
float Spring(float t) { return 1 - std::exp(-6 * t) * std::cos(3.5f * kPi * t); }
float Punch(float t) { return Expo(1 - t) * std::sin(t * 2 * kPi / kSwingPeriod); }

struct Curve {
    std::string_view name;
    Shape shape;
};

constexpr Curve kCurves[] = {
    {"easeInQuad", Quad},
    {"easeOutQuad", Out<Quad>},
    {"easeInOutQuad", InOut<Quad>},
    {"easeInCubic", Cubic},
    {"easeOutCubic", Out<Cubic>},
    {"easeInOutCubic", InOut<Cubic>},
    {"easeInQuart", Quart},
    {"easeOutQuart", Out<Quart>},
    {"easeInOutQuart", InOut<Quart>},
    {"easeInQuint", Quint},
    {"easeOutQuint", Out<Quint>},
    {"easeInOutQuint", InOut<Quint>},
    {"easeInSine", Sine},
    {"easeOutSine", Out<Sine>},
    {"easeInOutSine", InOut<Sine>},
    {"easeInExpo", Expo},
    {"easeOutExpo", Out<Expo>},
    {"easeInOutExpo", InOut<Expo>},
    {"easeInCirc", Circ},
    {"easeOutCirc", Out<Circ>},
    {"easeInOutCirc", InOut<Circ>},
    {"linear", Linear},
    {"spring", Spring},
    {"easeInBounce", Bounce},
    {"easeOutBounce", Out<Bounce>},
    {"easeInOutBounce", InOut<Bounce>},
    {"easeInBack", Back},
    {"easeOutBack", Out<Back>},
    {"easeInOutBack", InOut<Back>},
    {"easeInElastic", Elastic},
    {"easeOutElastic", Out<Elastic>},
    {"easeInOutElastic", InOut<Elastic>},
    {"punch", Punch},
};
// Compares only the counts, so a row in the wrong place still compiles and gives a type the wrong
// curve.
static_assert(std::size(kCurves) == static_cast<size_t>(EaseType::punch) + 1);

constexpr auto kNames = [] {
    std::array<std::string_view, std::size(kCurves)> names;
    std::ranges::transform(kCurves, names.begin(), &Curve::name);
    return names;
}();

}  // namespace

std::span<const std::string_view> EnumNames(EaseType) { return kNames; }

EaseType EaseNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw Error("unknown ease \"{}\"", name);
    return static_cast<EaseType>(found - kNames.begin());
}

float Ease(EaseType type, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return type == EaseType::punch ? 0 : 1;
    const auto index = static_cast<size_t>(type);
    // A negative type becomes a huge index here and so falls back to linear as well.
    return index < std::size(kCurves) ? kCurves[index].shape(t) : t;
}

}  // namespace pomari
