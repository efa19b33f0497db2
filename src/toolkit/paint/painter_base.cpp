/*
 * Clears the canvas, sets the pen's blending and carries a stroke from point to point.
 * ContinueStroke compares each point with the one kept from the call before and paints the way
 * between, as one outlined segment or as a row of stamps, until EndDraw makes the next point a new
 * start. Mode and canvas size come from the derived class, and penMat has to exist before strokes
 * or blending are used.
 */
#include "toolkit/paint/painter_base.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "toolkit/paint/pen.h"

namespace pomari::toolkit {
namespace {

const Registration<PainterBase, SceneScript> kRegistration("PainterBase");

// In pixels. Without this floor a zero brushScale or drawLerpDamp would keep LerpDraw's loop from
// ending.
constexpr float kSmallestStampStep = 1;

Color Blend(Color from, Color to, float part) {
    return {glm::mix(from.r, to.r, part), glm::mix(from.g, to.g, part), glm::mix(from.b, to.b, part),
            glm::mix(from.a, to.a, part)};
}

}  // namespace

void PainterBase::Describe(Type<PainterBase>& type) {
    type.Field("useVectorGraphic", &PainterBase::useVectorGraphic)
        .Field("m_sourceTex", &PainterBase::m_sourceTex)
        .Field("m_penColor", &PainterBase::penColor)
        .Field("brushScale", &PainterBase::brushScale)
        .Field("drawLerpDamp", &PainterBase::drawLerpDamp)
        .Field("m_isEraser", &PainterBase::m_isEraser)
        .Field("paintColorful", &PainterBase::paintColorful)
        .Field("colorChangeRate", &PainterBase::colorChangeRate)
        .Field("isAutoInit", &PainterBase::isAutoInit)
        .Field("isShowSource", &PainterBase::isShowSource);
}

void PainterBase::OnStart() {
    if (isAutoInit) Init();
}

void PainterBase::SetErase(bool value) {
    // Before Init the flag is only stored, since penMat may not exist yet.
    if (std::exchange(m_isEraser, value) != value && m_inited) ApplyBlendState();
}

void PainterBase::ApplyBlendState() {
    using enum BlendFactor;
    penMat->Set("_Cutoff", 0.0f);
    if (m_isEraser) {
        // Nothing of the pen is added; a source alpha of 0.25 leaves 0.75 of what the canvas
        // holds.
        penMat->SetBlend(Zero, OneMinusSrcAlpha);
    } else {
        penMat->SetBlend(SrcAlpha, DrawsLines() ? OneMinusSrcAlpha : Mode() == PaintType::None ? SrcAlpha : One);
    }
    if (DrawsLines()) penMat->Set("_FactorA", static_cast<float>(m_isEraser ? Zero : One));
}

void PainterBase::ResetCanvas(RenderTexture* rt) {
    // An eraser needs an opaque canvas to take away from; otherwise the canvas starts see-through.
    Clear(rt, m_isEraser ? m_canvasColor.WithAlpha(1) : DrawsLines() ? kClear : m_canvasColor.WithAlpha(0));
}

void PainterBase::ClearCanvas(RenderTexture* rt) { Clear(rt, kClear); }

void PainterBase::Clear(RenderTexture* rt, Color color) {
    if (RenderTexture* target = rt ? rt : m_rt.get()) DrawBatch(target).Clear(color);
}

void PainterBase::ShowTexture(const Texture* texture) {
    if (m_rt && texture) m_rt->CopyFrom(*texture);
}

void PainterBase::ShowScribbleComplete() {
    if (DrawsLines()) return;
    m_isEraser ? Clear(nullptr, m_canvasColor.WithAlpha(0)) : ShowTexture(m_sourceTex.get());
}

void PainterBase::ContinueStroke(Vec2 uv, RenderTexture& target, bool drawOutside) {
    const Vec2 current = ToPixels(uv, CanvasSize());
    const Vec2 prev = std::exchange(m_isDrawing, true) ? m_prevMousePosition : current;
    m_prevMousePosition = current;

    // This comes before the check for a point that has not moved, so the colour goes on changing
    // while the finger rests.
    if (Mode() == PaintType::DrawColorfulLine) CycleColor();
    if (DrawsLines()) penMat->Set("_Color", penColor);
    if (current == prev) return;
    Pen pen(target, *penMat);
    useVectorGraphic ? VectorGraphicDraw(pen, current, prev, drawOutside) : LerpDraw(pen, current, prev, drawOutside);
}

void PainterBase::CycleColor() {
    if (paintColorful.empty()) return;
    const float step = game_time::Delta() * colorChangeRate;
    // Each call goes a part of the way that is left. With a delta of 0.25 and a rate of 1, the
    // fifth call brings the time to 1.25 and moves on to the next colour.
    penColor = Blend(penColor, paintColorful[m_colorfulIndex % paintColorful.size()], std::clamp(step, 0.0f, 1.0f));
    m_colorfulTime += step;
    if (m_colorfulTime <= 1) return;
    m_colorfulTime = 0;
    ++m_colorfulIndex;
}

void PainterBase::LerpDraw(Pen& pen, Vec2 current, Vec2 prev, bool drawOutside) const {
    const auto stamp = PenTexture();
    if (!stamp) return;
    const Vec2 size = stamp->Size() * brushScale;
    const float step = std::max(std::min(size.x, size.y) * drawLerpDamp, kSmallestStampStep);
    const float distance = glm::distance(prev, current);
    // The end point is left to the next call, which starts there. A 40 by 20 stamp at scale 1 with
    // a damp of 0.25 steps 5 pixels, so a way of 12 gets stamps at 0, 5 and 10.
    for (int i = 0; i * step < distance; ++i) {
        const Vec2 center = glm::mix(prev, current, i * step / distance);
        if (drawOutside || Intersect({center - size / 2.0f, center + size / 2.0f}, {Vec2(0), CanvasSize()})) {
            pen.Stamp(*stamp, center, size);
        }
    }
}

void PainterBase::VectorGraphicDraw(Pen& pen, Vec2 current, Vec2 prev, bool drawOutside) const {
    const auto stamp = PenTexture();
    // Without a stamp, brushScale itself is the radius in pixels.
    const float radius = stamp ? brushScale * stamp->Size().x / 2 : brushScale;
    if (drawOutside || Intersect({current - radius, current}, {Vec2(0), CanvasSize()})) {
        pen.Segment(stamp.get(), prev, current, radius);
    }
}

}  // namespace pomari::toolkit
