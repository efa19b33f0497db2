#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

class Pen;

enum class PaintType { Scribble, ScribbleOverlay, DrawLine, DrawColorfulLine, None = 100 };
constexpr auto EnumNames(PaintType) {
    return std::array{"Scribble", "ScribbleOverlay", "DrawLine", "DrawColorfulLine"};
}

/// What the painters have in common: a canvas, a pen, and strokes that go from one point to the next.
class PainterBase : public SceneScript {
public:
    static void Describe(Type<PainterBase>& type);

    virtual void Init() = 0;
    bool isInited() const { return m_inited; }
    const std::shared_ptr<RenderTexture>& renderTexture() const { return m_rt; }

    bool isErase() const { return m_isEraser; }
    void SetErase(bool value);

    void EndDraw() { m_isDrawing = false; }
    /// Clears a target, by default the canvas, to the colour that the mode starts with.
    void ResetCanvas(RenderTexture* rt = nullptr);
    /// Clears it to nothing.
    void ClearCanvas(RenderTexture* rt = nullptr);
    void ShowTexture(const Texture* texture);
    /// Shows the scribble as if the child had finished it.
    void ShowScribbleComplete();

    /// The stamp; null when there is none.
    virtual std::shared_ptr<Texture> PenTexture() const = 0;

    bool useVectorGraphic = true;
    Color penColor;
    float brushScale = 1;
    /// The distance between stamps, as a part of a stamp's size.
    float drawLerpDamp = 0.02f;
    std::vector<Color> paintColorful;
    float colorChangeRate = 1;
    bool isAutoInit = false;
    bool isShowSource = false;
    std::shared_ptr<Material> penMat;
    std::shared_ptr<Material> canvasMat;

protected:
    virtual PaintType Mode() const = 0;
    virtual Vec2 CanvasSize() const = 0;
    bool DrawsLines() const { return Mode() == PaintType::DrawLine || Mode() == PaintType::DrawColorfulLine; }

    /// The texture coordinate of a point of the object's own space, on a quad of the canvas's size around it.
    Vec2 SpriteHitPoint2UV(Vec2 local) const { return local * kPixelsPerUnit / CanvasSize() + 0.5f; }
    static Vec2 ToPixels(Vec2 uv, Vec2 size) { return Vec2(uv.x, 1 - uv.y) * size; }
    static bool Intersect(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

    /// Paints from the stroke's last point to this texture coordinate. A stroke's first point paints nothing.
    void ContinueStroke(Vec2 uv, RenderTexture& target, bool drawOutside);
    void ApplyBlendState();

    std::shared_ptr<Texture> m_sourceTex;
    std::shared_ptr<RenderTexture> m_rt;
    Color m_canvasColor{1, 1, 1, 0};
    bool m_isEraser = false;
    bool m_inited = false;

private:
    void OnStart() override;
    void CycleColor();
    void LerpDraw(Pen& pen, Vec2 current, Vec2 prev, bool drawOutside) const;
    void VectorGraphicDraw(Pen& pen, Vec2 current, Vec2 prev, bool drawOutside) const;
    void Clear(RenderTexture* rt, Color color);

    size_t m_colorfulIndex = 1;
    float m_colorfulTime = 0;
    Vec2 m_prevMousePosition{0};
    bool m_isDrawing = false;
};

}  // namespace pomari::toolkit
