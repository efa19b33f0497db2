#pragma once

#include "engine/render/shader.h"
#include "toolkit/paint/painter_base.h"
#include "toolkit/paint/painter_progress_checker.h"

namespace pomari::toolkit {

/// A painter that needs nothing but two shaders: it makes its own materials, and a quad in the world to show them.
/// Points are screen points. An empty camera is the main one, and a null texture, material or target its own.
class RenderTexturePainter : public PainterBase {
public:
    enum class PaintType { Scribble, DrawLine, DrawColorfulLine, None = 100 };
    friend constexpr auto EnumNames(PaintType) { return std::array{"Scribble", "DrawLine", "DrawColorfulLine"}; }

    static void Describe(Type<RenderTexturePainter>& type);

    void Init() override;
    /// Lets go of the canvas, the materials and the quad. `Init` makes them again.
    void Dispose();

    void ClickDraw(Vec2 screenPos, Handle<Camera> camera = {}, const Texture* pen = nullptr, float penScale = 1,
                   const Material* drawMat = nullptr, RenderTexture* rt = nullptr);
    void Drawing(Vec2 screenPos, Handle<Camera> camera = {}, bool drawOutside = false);

    const std::shared_ptr<Texture>& sourceTexture() const { return m_sourceTex; }
    void SetSourceTexture(std::shared_ptr<Texture> texture);
    void SetMaskTexture(std::shared_ptr<Texture> texture);
    void SetSortingOrder(int order);
    void SetCanvasColor(Color color);
    void SetCanvasAlpha(float alpha);
    /// A side below 2 stays as it is. A canvas that exists is stretched.
    void SetCanvasSize(int canvasWidth, int canvasHeight);
    std::shared_ptr<Texture> PenTexture() const override { return penTex; }

    PaintType paintType = PaintType::Scribble;
    std::shared_ptr<Texture> penTex;
    std::shared_ptr<Shader> paintShader;
    std::shared_ptr<Shader> scribbleShader;

    RenderTexturePainter() { penColor = {1, 0, 0, 1}; }

private:
    void OnDestroy() override;
    toolkit::PaintType Mode() const override;
    Vec2 CanvasSize() const override { return {m_canvasWidth, m_canvasHeight}; }

    std::shared_ptr<Material> CreateMat(const std::shared_ptr<Shader>& shader, Color color, BlendFactor source,
                                        BlendFactor destination, float alpha, float cutoff) const;
    void CreateCanvasMat();
    void CreatePenMat();
    void CreateQuad();
    void ShowCanvas();
    Vec2 ToUV(Vec2 screenPos, Handle<Camera> camera) const;

    int m_SortingOrder = 0;
    bool useSourceTexSize = true;
    int m_canvasWidth = 512;
    int m_canvasHeight = 512;
    std::shared_ptr<Texture> m_maskTex;
    int m_cullMode = 2;
    bool isAutoDestroy = true;
};

/// The checker's name beside this painter.
class PaintCompleteChecker : public PainterProgressChecker {};

}  // namespace pomari::toolkit
