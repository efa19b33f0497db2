#pragma once

#include "engine/render/draw_batch.h"
#include "engine/render/material.h"

namespace pomari::toolkit {

/// Draws into a canvas with one material. Its points are the canvas's pixels, counted from the top left.
class Pen {
public:
    Pen(RenderTexture& canvas, const Material& material);

    void Stamp(const Texture& picture, Vec2 center, Vec2 size);
    /// A straight line with round ends, in the colour of the middle of `picture`.
    void Segment(const Texture* picture, Vec2 from, Vec2 to, float radius);

private:
    DrawBatch batch;
    const Material& material;
    Matrix toCanvas;
    Mesh mesh;
};

}  // namespace pomari::toolkit
