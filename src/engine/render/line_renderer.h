#pragma once

#include "engine/render/renderer.h"

namespace pomari {

/// Draws a line through points of the world. The material's "_MainTex" is the pen's tip: a disc gives smooth edges,
/// round joins and round ends. A single point draws nothing.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(DrawContext& context) override;

    std::vector<Vec3> points;
    float width = 0.1f;

private:
    Mesh mesh;
};

}  // namespace pomari
