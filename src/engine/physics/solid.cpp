/*
 * Does the exact geometry of spheres, boxes and triangles in world space. The public methods use
 * `std::visit` to pick the overload for the shape at hand: `Hit` for rays, `Meet` for pairs,
 * `Extent` for bounds. Spheres meet others by distance, and the remaining pairs are tested for a
 * separating axis.
 */
#include "engine/physics/solid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace pomari {
namespace {

using Sphere = Solid::Sphere;
using Box = Solid::Box;
using Triangle = Solid::Triangle;

constexpr float kFar = std::numeric_limits<float>::infinity();
/// Lets no ray slip through the seam between two triangles.
constexpr float kSeam = 1e-5f;

// Not normalised: its length is twice the area, and it is zero for a triangle that has collapsed.
Vec3 NormalOf(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return glm::cross(b - a, c - a);
}

/// The corners' weights for the point of the triangle's plane that is nearest to `point`; none when that is outside.
std::optional<Vec3> Weights(const Triangle& triangle, Vec3 point) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 normal = NormalOf(triangle);
    const float whole = glm::dot(normal, normal);
    if (whole == 0) return std::nullopt;
    // Each weight is the share of the area that lies opposite its corner, so the middle of the
    // triangle gets a third for each. The product with the normal drops any height above the
    // plane.
    const auto share = [&](Vec3 p, Vec3 q) { return glm::dot(glm::cross(p - point, q - point), normal) / whole; };
    const Vec3 weights(share(b, c), share(c, a), share(a, b));
    if (std::min({weights.x, weights.y, weights.z}) < -kSeam) return std::nullopt;
    return weights;
}

template <class T>
T Weighted(const std::array<T, 3>& values, Vec3 weights) {
    return values[0] * weights.x + values[1] * weights.y + values[2] * weights.z;
}

std::optional<SurfaceHit> Hit(const Sphere& sphere, const Ray& ray) {
    // Holds for a direction of unit length. With the centre 5 ahead on the ray and radius 1,
    // `along` is 5, `aside` 0 and the hit at 4.
    const float along = glm::dot(sphere.center - ray.origin, ray.direction);
    const float aside = glm::distance(ray.origin + ray.direction * along, sphere.center);
    if (aside >= sphere.radius) return std::nullopt;
    return SurfaceHit{along - std::sqrt(sphere.radius * sphere.radius - aside * aside)};
}

std::optional<SurfaceHit> Hit(const Box& box, const Ray& ray) {
    // The ray is cut by three pairs of parallel faces, and what remains between `enter` and
    // `leave` lies in the box.
    float enter = -kFar, leave = kFar;
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = glm::dot(box.center - ray.origin, box.axes[axis]);
        const float pace = glm::dot(ray.direction, box.axes[axis]);
        // A ray parallel to these faces either misses the box or is not limited by them, and
        // dividing would fail.
        if (pace == 0) {
            if (std::abs(toCenter) >= box.halfSize[axis]) return std::nullopt;
            continue;
        }
        // A centre 5 ahead at pace 1 with half size 1 gives the range 4 to 6.
        const float middle = toCenter / pace, reach = box.halfSize[axis] / std::abs(pace);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    if (enter > leave) return std::nullopt;
    return SurfaceHit{enter};
}

std::optional<SurfaceHit> Hit(const Triangle& triangle, const Ray& ray) {
    const Vec3 normal = NormalOf(triangle);
    const float pace = glm::dot(ray.direction, normal);
    // The ray runs along the plane, or the triangle has collapsed. Either sign of the pace is
    // accepted, so both sides can be hit.
    if (pace == 0) return std::nullopt;
    const float distance = glm::dot(triangle.corners[0] - ray.origin, normal) / pace;
    const auto weights = Weights(triangle, ray.origin + ray.direction * distance);
    if (!weights) return std::nullopt;
    return SurfaceHit{distance, Weighted(triangle.textureCoords, *weights)};
}

float Distance(const Sphere& sphere, Vec3 point) { return glm::distance(sphere.center, point) - sphere.radius; }

float Distance(const Box& box, Vec3 point) {
    Vec3 beyond;
    for (int axis = 0; axis < 3; ++axis) {
        // Zero where the point is within the box's reach on that axis. Excesses of 3, 4 and 0 give
        // a distance of 5, and a point inside gives 0.
        beyond[axis] = std::max(0.0f, std::abs(glm::dot(point - box.center, box.axes[axis])) - box.halfSize[axis]);
    }
    return glm::length(beyond);
}

float Distance(const Triangle& triangle, Vec3 point) {
    if (const auto weights = Weights(triangle, point))
        return glm::distance(point, Weighted(triangle.corners, *weights));
    // The nearest point is not within the face, or the triangle has collapsed, so it lies on an
    // edge.
    float nearest = kFar;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 from = triangle.corners[i], way = triangle.corners[(i + 1) % 3] - from;
        const float along = way == Vec3(0) ? 0 : glm::dot(point - from, way) / glm::dot(way, way);
        nearest = std::min(nearest, glm::distance(point, from + way * std::clamp(along, 0.0f, 1.0f)));
    }
    return nearest;
}

/// The directions of the edges. A triangle counts as a prism of no height.
std::vector<Vec3> Directions(const Box& box) { return {box.axes.begin(), box.axes.end()}; }
std::vector<Vec3> Directions(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    // The normal is included because crossed with an edge it gives the axis in the plane that
    // faces out from that edge.
    return {b - a, c - b, a - c, NormalOf(triangle)};
}

/// The lowest and highest value along an axis.
std::pair<float, float> Extent(const Sphere& sphere, Vec3 axis) {
    // The axis need not have unit length; the reach grows with it just as the products do.
    const float reach = sphere.radius * glm::length(axis);
    return {glm::dot(sphere.center, axis) - reach, glm::dot(sphere.center, axis) + reach};
}
std::pair<float, float> Extent(const Box& box, Vec3 axis) {
    float reach = 0;
    for (int i = 0; i < 3; ++i) reach += box.halfSize[i] * std::abs(glm::dot(box.axes[i], axis));
    return {glm::dot(box.center, axis) - reach, glm::dot(box.center, axis) + reach};
}
std::pair<float, float> Extent(const Triangle& triangle, Vec3 axis) {
    const auto& [a, b, c] = triangle.corners;
    return std::minmax({glm::dot(a, axis), glm::dot(b, axis), glm::dot(c, axis)});
}

template <class A, class B>
bool Meet(const A& a, const B& b) {
    if constexpr (std::is_same_v<A, Sphere>) {
        return Distance(b, a.center) <= a.radius;
    } else if constexpr (std::is_same_v<B, Sphere>) {
        // Swapped, so that the sphere comes first and the branch above handles it.
        return Meet(b, a);
    } else {
        // Two convex pieces that are apart leave a gap along an axis at right angles to two of their edges.
        std::vector<Vec3> directions = Directions(a);
        std::ranges::copy(Directions(b), std::back_inserter(directions));
        for (size_t i = 0; i < directions.size(); ++i) {
            // Pairs within one solid yield its face normals, and pairs across both yield the
            // edge-against-edge axes. Two boxes have 6 directions and so 15 axes; a box and a
            // triangle have 7 and so 21.
            for (size_t k = 0; k < i; ++k) {
                const Vec3 axis = glm::cross(directions[i], directions[k]);
                const auto first = Extent(a, axis), second = Extent(b, axis);
                // Strict, so touching counts as meeting. Parallel directions give a zero axis, on
                // which all values are 0 and nothing is separated.
                if (first.second < second.first || second.second < first.first) return false;
            }
        }
        return true;
    }
}

}  // namespace

std::optional<SurfaceHit> Solid::Cast(const Ray& ray) const {
    const auto hit = std::visit([&](const auto& piece) { return Hit(piece, ray); }, shape);
    // A negative distance means that the surface is behind the origin, or that the ray starts
    // inside a sphere or box: neither is a hit.
    return hit && hit->distance >= 0 ? hit : std::nullopt;
}

bool Solid::Overlaps(const Solid& other) const {
    return std::visit([](const auto& a, const auto& b) { return Meet(a, b); }, shape, other.shape);
}

// Only widens the given range, so several solids can be gathered into one.
void Solid::Enclose(Vec3& min, Vec3& max) const {
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 direction(Matrix(1)[axis]);
        const auto [low, high] = std::visit([&](const auto& piece) { return Extent(piece, direction); }, shape);
        min[axis] = std::min(min[axis], low);
        max[axis] = std::max(max[axis], high);
    }
}

}  // namespace pomari
