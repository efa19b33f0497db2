#pragma once

#include <optional>

#include "toolkit/paint/painter_base.h"

namespace pomari {
class Camera;
class MeshCollider3D;
}  // namespace pomari

namespace pomari::toolkit {

/// Lets a finger paint into a canvas, with materials from the scene. The canvas is shown by the renderer on its object
/// that has `canvasMat`, or by an `Image` when `m_isUICanvas` is set.
///
/// Points are screen points, or with `posIsInRectangle` points of the object's own space. An empty camera is the main
/// one, and a null texture, material or target is the painter's own.
class Painter : public PainterBase {
public:
    static void Describe(Type<Painter>& type);

    void Init() override;

    /// One stamp, apart from any stroke.
    void ClickDraw(Vec2 screenPosOrUV, Handle<Camera> camera = {}, const Texture* pen = nullptr, float penScale = 1,
                   const Material* drawMat = nullptr, RenderTexture* rt = nullptr, bool posIsInRectangle = false);
    /// Continues the stroke to this point.
    void Drawing(Vec2 screenPosOrUV, Handle<Camera> camera = {}, RenderTexture* rt = nullptr, bool drawOutside = false,
                 bool posIsInRectangle = false);
    void DrawRT2OtherRT(const RenderTexture* rt, RenderTexture* otherRt, const Material* drawMat = nullptr) const;

    const std::shared_ptr<Texture>& sourceTex() const { return m_sourceTex; }
    void SetSourceTex(std::shared_ptr<Texture> texture);
    void SetRenderTexture(std::shared_ptr<RenderTexture> texture);
    const std::shared_ptr<RenderTexture>& renderTexture2() const { return m_rt2; }
    void SetRenderTexture2(std::shared_ptr<RenderTexture> texture);
    int renderTexWidth() const { return m_renderTexWidth; }
    int renderTexHeight() const { return m_renderTexHeight; }

    std::shared_ptr<Texture> PenTexture() const override { return penMat ? penMat->MainTexture() : nullptr; }

    PaintType paintType = PaintType::Scribble;
    /// The second canvas's material, for `ScribbleOverlay`.
    std::shared_ptr<Material> canvasMat2;

private:
    void OnCreate() override;
    PaintType Mode() const override { return paintType; }
    Vec2 CanvasSize() const override { return {m_renderTexWidth, m_renderTexHeight}; }

    void InitOverlay();
    std::shared_ptr<RenderTexture> NewCanvas() const;
    /// Nothing when the point misses the painter's colliders.
    std::optional<Vec2> ToUV(Vec2 point, Handle<Camera> camera, bool posIsInRectangle);

    int m_renderTexWidth = 256;
    int m_renderTexHeight = 256;
    bool m_renderTexMipmap = false;
    bool m_isUICanvas = false;
    /// When there are any, a point is mapped by where the ray through it meets them.
    std::vector<Handle<MeshCollider3D>> m_colliders;
    std::shared_ptr<RenderTexture> m_rt2;
};

}  // namespace pomari::toolkit
