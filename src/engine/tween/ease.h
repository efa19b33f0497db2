#pragma once

#include <span>
#include <string_view>

namespace pomari {

/// How a motion speeds up and slows down. Level scripts pass these as numbers, so the order is fixed.
// clang-format off
enum class EaseType {
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    linear, spring,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
    punch,
};
// clang-format on

std::span<const std::string_view> EnumNames(EaseType);
/// Throws when no curve has that name.
EaseType EaseNamed(std::string_view name);

/// How much of the way is done after the fraction `t` of the time. Every curve runs from 0 to 1, some beyond on the
/// way, except `punch`, which jolts towards 1 and settles back at 0. A number that names no curve is linear.
float Ease(EaseType type, float t);

}  // namespace pomari
