#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace pomari {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Matrix = glm::mat4;

constexpr float kPixelsPerUnit = 100;
/// The screen height that pictures and layouts are drawn for.
constexpr float kDesignHeight = 720;

/// A colour with straight (not premultiplied) alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

/// An axis-aligned rectangle, given by its lower left and upper right corners.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at the given fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

constexpr Rect kUnitRect{{0, 0}, {1, 1}};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Scales, then rotates (Euler angles in degrees: about z, then x, then y), then moves.
Matrix Compose(Vec3 position, Vec3 rotation, Vec3 scale);
Matrix Inverse(const Matrix& matrix);

inline Vec3 Apply(const Matrix& m, Vec3 p) { return Vec3(m * glm::vec4(p, 1)); }
inline Vec2 Apply(const Matrix& m, Vec2 p) { return Vec2(m[0]) * p.x + Vec2(m[1]) * p.y + Vec2(m[3]); }
/// The smallest rectangle around the transformed one.
Rect Apply(const Matrix& matrix, const Rect& rect);

}  // namespace pomari
