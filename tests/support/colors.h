/*
 * Gives color checks a tolerance, and failure messages that show the four channels.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/math.h"

namespace pomari {

// Must stay in the namespace of `Color`, where GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

namespace test {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// Equal but for the rounding of drawing.
MATCHER_P(IsColor, wanted, "") {
    // The four differences share one allowance: 0.02 off in two channels already fails.
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) +
               std::abs(arg.a - wanted.a) <
           0.03f;
}

}  // namespace test
}  // namespace pomari
