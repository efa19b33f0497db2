/*
 * Provides gMock matchers that accept a 3D point by its straight-line distance from the expected
 * one, so small rounding errors do not fail a test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace pomari::test {

MATCHER_P2(IsWithin, tolerance, expected, Format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << Format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a point up to rounding.
inline auto Near(Vec3 expected) { return IsWithin(1e-3f, expected); }

}  // namespace pomari::test
