/*
 * Holds geometry as vertices and triangle indices that are only appended, so one mesh can be
 * cleared and refilled for each drawing.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace pomari {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

/// Triangles, as three indices each into a list of vertices.
struct Mesh {
    void Clear() {
        vertices.clear();
        triangles.clear();
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); }
    void AddQuad(const Rect& area, const Rect& uv = kUnitRect, Color color = kWhite) {
        // Indices count from the vertices already there: after 8 of them, the quad's triangles are
        // 8, 9, 10 and 8, 10, 11, sharing a diagonal.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices.push_back({Vec3(area.At(corner), 0), uv.At(corner), color});
        }
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> triangles;
};

}  // namespace pomari
