#pragma once

#include <span>

#include "engine/core/math.h"

namespace pomari::toolkit {

/// Geometry for hit tests.
class MathTool {
public:
    /// The even-odd test; the lower end of each edge belongs to it and the upper end does not.
    static bool IsPointInPolygon(Vec2 p, std::span<const Vec2> vertexs);
};

}  // namespace pomari::toolkit
