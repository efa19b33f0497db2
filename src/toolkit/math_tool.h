#pragma once

#include <span>

#include "engine/physics/flat_shape.h"

namespace pomari::toolkit {

/// Geometry for hit tests.
class MathTool {
public:
    /// The even-odd test; the lower end of each edge belongs to it and the upper end does not.
    static bool IsPointInPolygon(Vec2 p, std::span<const Vec2> vertexs) { return PolygonContains(vertexs, p); }
};

}  // namespace pomari::toolkit
