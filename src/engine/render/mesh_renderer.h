#pragma once

#include "engine/render/renderer.h"

namespace pomari {

/// Draws a mesh with the material's "_MainTex".
class MeshRenderer : public Renderer {
public:
    void Draw(DrawContext& context) override;

    Mesh mesh;
};

}  // namespace pomari
