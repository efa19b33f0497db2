#pragma once

#include "engine/render/mesh.h"

namespace pomari {

class Material;
class RenderTexture;
class Texture;

/// How a mesh is drawn. Without a texture it takes the material's "_MainTex", or plain white.
struct Brush {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    Color tint;
};

/// Draws meshes into the window or a render texture, joining runs with the same texture and material into one draw
/// call. Textures and materials are read when the run is sent, at the latest when the batch ends.
class DrawBatch {
public:
    /// A null target is the window.
    explicit DrawBatch(RenderTexture* target);
    ~DrawBatch() { Flush(); }
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    /// Sets every pixel to exactly these four values.
    void Clear(Color color);
    /// Keeps what follows within a rectangle of the target, in pixels.
    void SetClip(const Rect& pixels);
    /// `toPixels` takes the mesh to the target's pixels, counted from the lower left.
    void Draw(const Mesh& mesh, const Matrix& toPixels, const Brush& brush);
    void Flush();

    int DrawCalls() const { return drawCalls; }

private:
    struct GpuVertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    void BindTarget() const;

    RenderTexture* target;
    Vec2 size;
    Rect clip;
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    bool needsBlending = false;
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    int drawCalls = 0;
};

}  // namespace pomari
