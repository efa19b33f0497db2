/*
 * Tests polygons and circles in the plane with one set of segment routines. A circle is a single
 * corner with a radius, so its outline is a segment of no length and the radius is added where
 * distances are compared.
 */
#include "engine/physics/flat_shape.h"

#include <algorithm>

namespace pomari {
namespace {

struct Segment {
    Vec2 from, to;

    /// Positive when the point is to the left.
    float SideOf(Vec2 p) const { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); }
    // Strict, so an end that lies on the line does not count; `DistanceTo` then finds the zero
    // distance from that end.
    bool Separates(const Segment& other) const { return SideOf(other.from) * SideOf(other.to) < 0; }

    float DistanceTo(Vec2 point) const {
        const Vec2 way = to - from;
        // A circle's segment has no length, and dividing by it would give no number.
        const float along = from == to ? 0 : glm::dot(point - from, way) / glm::dot(way, way);
        return glm::distance(point, from + way * std::clamp(along, 0.0f, 1.0f));
    }

    float DistanceTo(const Segment& other) const {
        if (Separates(other) && other.Separates(*this)) return 0;
        // Segments that do not cross are nearest at an end of one of them.
        return std::min({DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
    }
};

Segment EdgeOf(std::span<const Vec2> corners, size_t index) {
    return {corners[index], corners[(index + 1) % corners.size()]};
}

}  // namespace

bool PolygonContains(std::span<const Vec2> corners, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto [a, b] = EdgeOf(corners, i);
        // Counting one end of the edge and not the other makes a shared corner count once. A level
        // edge never passes, so the division below is not by zero.
        const bool spansHeight = (point.y >= a.y) != (point.y >= b.y);
        if (spansHeight && point.x < a.x + (b.x - a.x) * ((point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

bool FlatShape::Contains(Vec2 point) const {
    return corners.size() == 1 ? glm::distance(point, corners[0]) < radius : PolygonContains(corners, point);
}

bool FlatShape::Overlaps(const FlatShape& other) const {
    if (corners.empty() || other.corners.empty()) return false;
    if (const Rect shared = Bounds().Intersection(other.Bounds()); shared.Size().x < 0 || shared.Size().y < 0) {
        return false;
    }
    // Either one lies within the other, or their outlines meet.
    if (Contains(other.corners[0]) || other.Contains(corners[0])) return true;
    for (size_t i = 0; i < corners.size(); ++i) {
        for (size_t k = 0; k < other.corners.size(); ++k) {
            // Touching counts: circles of radius 0.5 with centres 1 apart overlap.
            if (EdgeOf(corners, i).DistanceTo(EdgeOf(other.corners, k)) <= radius + other.radius) return true;
        }
    }
    return false;
}

Rect FlatShape::Bounds() const {
    if (corners.empty()) return {};
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return {bounds.min - radius, bounds.max + radius};
}

}  // namespace pomari
