/*
 * Counts the edges that a ray going right from the point crosses; an odd count means inside.
 * Horizontal edges never span, which avoids dividing by zero.
 */
#include "toolkit/math_tool.h"

namespace pomari::toolkit {

bool MathTool::IsPointInPolygon(Vec2 p, std::span<const Vec2> vertexs) {
    bool inside = false;
    for (size_t i = 0; i < vertexs.size(); ++i) {
        const Vec2 a = vertexs[i];
        const Vec2 b = vertexs[(i + 1) % vertexs.size()];
        const bool spans = (p.y >= a.y) != (p.y >= b.y);
        if (spans && p.x < a.x + (b.x - a.x) * ((p.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

}  // namespace pomari::toolkit
