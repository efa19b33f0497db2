#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace pomari {

/// The even-odd test. An edge includes its lower end and not its upper one.
bool PolygonContains(std::span<const Vec2> corners, Vec2 point);

/// An area in the plane: a polygon, which may be concave, or a circle, which is one corner and a radius.
struct FlatShape {
    std::vector<Vec2> corners;
    float radius = 0;

    bool Contains(Vec2 point) const;
    bool Overlaps(const FlatShape& other) const;
    Rect Bounds() const;
};

}  // namespace pomari
