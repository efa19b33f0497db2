/*
 * Builds its own canvas, materials and quad, and paints strokes and stamps into the canvas from
 * screen points. Init creates them in a fixed order, and Dispose drops them and lets Init run
 * again. The setters store their value and pass it on only where the material, quad or canvas
 * exists, so they can be called before Init. Strokes go through the base class, which asks Mode
 * how to blend and clear.
 */
#include "toolkit/paint/render_texture_painter.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/paint/pen.h"

namespace pomari::toolkit {
namespace {

using enum BlendFactor;

const Registration<RenderTexturePainter, PainterBase> kRegistration("RenderTexturePainter");
const Registration<PaintCompleteChecker, PainterProgressChecker> kChecker("PaintCompleteChecker");

constexpr float kCanvasCutoff = 0.02f;
constexpr float kPenCutoff = 0.01f;
constexpr int kSmallestSide = 2;

}  // namespace

void RenderTexturePainter::Describe(Type<RenderTexturePainter>& type) {
    using Self = RenderTexturePainter;
    type.Field("m_SortingOrder", &Self::m_SortingOrder)
        .Field("useSourceTexSize", &Self::useSourceTexSize)
        .Field("m_canvasWidth", &Self::m_canvasWidth)
        .Field("m_canvasHeight", &Self::m_canvasHeight)
        .Field("m_canvasColor", &Self::m_canvasColor)
        .Field("paintType", &Self::paintType)
        .Field("penTex", &Self::penTex)
        .Field("m_maskTex", &Self::m_maskTex)
        .Field("m_paintShader", &Self::paintShader)
        .Field("m_scribbleShader", &Self::scribbleShader)
        .Field("m_cullMode", &Self::m_cullMode)
        .Field("isAutoDestroy", &Self::isAutoDestroy);
}

void RenderTexturePainter::Init() {
    if (std::exchange(m_inited, true)) return;
    // With m_rt still null this only stores the size. After the next line it would also show a
    // canvas whose material is not made yet.
    if (useSourceTexSize && m_sourceTex) SetCanvasSize(m_sourceTex->Width(), m_sourceTex->Height());
    m_rt = std::make_shared<RenderTexture>(m_canvasWidth, m_canvasHeight);
    // ShowCanvas writes to canvasMat, so this comes first. In the line modes it also turns
    // m_canvasColor white, which ResetCanvas uses when erasing.
    CreateCanvasMat();
    ShowCanvas();
    CreatePenMat();
    isShowSource ? ShowTexture(m_sourceTex.get()) : ResetCanvas();
}

void RenderTexturePainter::Dispose() {
    // The flag goes down along with the objects, as Drawing and ClickDraw rely on it before they
    // use m_rt and penMat.
    m_inited = false;
    m_rt = nullptr;
    penMat = canvasMat = nullptr;
    if (const auto quad = Get<MeshRenderer>()) quad->Destroy();
}

void RenderTexturePainter::OnDestroy() {
    if (isAutoDestroy) Dispose();
}

void RenderTexturePainter::ClickDraw(Vec2 screenPos, Handle<Camera> camera, const Texture* pen, float penScale,
                                     const Material* drawMat, RenderTexture* rt) {
    if (!pen) pen = penTex.get();
    if (!m_inited || !pen) return;
    RenderTexture& target = rt ? *rt : *m_rt;
    // Keeps the stamp's share of the picture on a target of another size: with a 512 canvas and a
    // 256 target, a pen of 40 is drawn 20 wide.
    const Vec2 stretch = target.Size() / CanvasSize();
    penMat->Set("_Color", penColor);
    Pen(target, drawMat ? *drawMat : *penMat)
        .Stamp(*pen, ToPixels(ToUV(screenPos, camera), target.Size()), pen->Size() * penScale * stretch);
}

void RenderTexturePainter::Drawing(Vec2 screenPos, Handle<Camera> camera, bool drawOutside) {
    if (m_inited) ContinueStroke(ToUV(screenPos, camera), *m_rt, drawOutside);
}

void RenderTexturePainter::SetSourceTexture(std::shared_ptr<Texture> texture) {
    m_sourceTex = std::move(texture);
    if (canvasMat) canvasMat->Set("_SourceTex", m_sourceTex);
}

void RenderTexturePainter::SetMaskTexture(std::shared_ptr<Texture> texture) {
    m_maskTex = std::move(texture);
    if (canvasMat) canvasMat->Set("_MaskTex", m_maskTex);
}

void RenderTexturePainter::SetSortingOrder(int order) {
    m_SortingOrder = order;
    if (const auto quad = Get<MeshRenderer>()) quad->sortingOrder = order;
}

void RenderTexturePainter::SetCanvasColor(Color color) {
    m_canvasColor = color;
    if (canvasMat) canvasMat->Set("_Color", color);
}

void RenderTexturePainter::SetCanvasAlpha(float alpha) {
    m_canvasColor.a = alpha;
    if (canvasMat) canvasMat->Set("_Alpha", alpha);
}

void RenderTexturePainter::SetCanvasSize(int canvasWidth, int canvasHeight) {
    // Each side is judged alone: (1, 300) keeps the width and sets the height.
    if (canvasWidth >= kSmallestSide) m_canvasWidth = canvasWidth;
    if (canvasHeight >= kSmallestSide) m_canvasHeight = canvasHeight;
    if (!m_rt) return;
    const auto before = std::exchange(m_rt, std::make_shared<RenderTexture>(m_canvasWidth, m_canvasHeight));
    m_rt->CopyFrom(*before);
    // Until this runs, the material still holds the old texture and the quad the old size.
    ShowCanvas();
}

toolkit::PaintType RenderTexturePainter::Mode() const {
    switch (paintType) {
        case PaintType::Scribble: return toolkit::PaintType::Scribble;
        case PaintType::DrawLine: return toolkit::PaintType::DrawLine;
        case PaintType::DrawColorfulLine: return toolkit::PaintType::DrawColorfulLine;
        default: return toolkit::PaintType::None;
    }
}

std::shared_ptr<Material> RenderTexturePainter::CreateMat(const std::shared_ptr<Shader>& shader, Color color,
                                                          BlendFactor source, BlendFactor destination, float alpha,
                                                          float cutoff) const {
    auto material = std::make_shared<Material>(shader);
    material->SetBlend(source, destination);
    material->Set("_Color", color);
    material->Set("_Cutoff", cutoff);
    material->Set("_Alpha", alpha);
    material->Set("_CullMode", static_cast<float>(m_cullMode));
    return material;
}

void RenderTexturePainter::CreateCanvasMat() {
    if (DrawsLines()) {
        m_canvasColor = kWhite;
        // The line pen's blending has already multiplied the colour by alpha: red at alpha 0.5 on
        // the clear canvas is stored as 0.5. A source factor of One shows that as it is, where
        // SrcAlpha would weaken it a second time.
        canvasMat = CreateMat(paintShader, kWhite, One, OneMinusSrcAlpha, 1, 0);
    } else {
        const auto& shader = paintType == PaintType::Scribble ? scribbleShader : paintShader;
        canvasMat = CreateMat(shader, m_canvasColor, SrcAlpha, OneMinusSrcAlpha, 1, kCanvasCutoff);
    }
    // Handing the painter's own textures back to the setters binds them to the new material. The
    // parameters are copies, so overwriting the member loses nothing.
    SetSourceTexture(m_sourceTex);
    SetMaskTexture(m_maskTex);
}

void RenderTexturePainter::CreatePenMat() {
    if (m_isEraser) {
        penMat = CreateMat(paintShader, penColor, Zero, OneMinusSrcAlpha, 1, kPenCutoff);
    } else if (DrawsLines()) {
        penMat = CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, penColor.a, 0);
        // This writes to penMat, so it has to follow the assignment; it adds _FactorA, which
        // CreateMat does not set.
        ApplyBlendState();
    } else {
        // Scribble strokes add up where they overlap; in the remaining modes the pen covers what
        // lies below by its alpha.
        const BlendFactor destination = paintType == PaintType::Scribble ? One : OneMinusSrcAlpha;
        penMat = CreateMat(paintShader, penColor, SrcAlpha, destination, 1, kPenCutoff);
    }
}

void RenderTexturePainter::ShowCanvas() {
    canvasMat->Set(paintType == PaintType::Scribble ? "_RenderTex" : "_MainTex", m_rt);
    CreateQuad();
}

void RenderTexturePainter::CreateQuad() {
    MeshRenderer& quad = Get<MeshRenderer>() ? *Get<MeshRenderer>() : Owner().Add<MeshRenderer>();
    const Vec2 half = CanvasSize() / (2 * kPixelsPerUnit);
    quad.mesh.Clear();
    // The quad is centred on the object's origin, which SpriteHitPoint2UV counts on when it maps
    // local (0, 0) to uv (0.5, 0.5).
    quad.mesh.AddQuad({-half, half});
    quad.material = canvasMat;
    quad.sortingOrder = m_SortingOrder;
}

Vec2 RenderTexturePainter::ToUV(Vec2 screenPos, Handle<Camera> camera) const {
    // The result is not held to 0 to 1, so a stroke can leave the canvas and come back without
    // ending.
    return SpriteHitPoint2UV(Owner().ToLocal((camera ? camera : Camera::Main())->ScreenToWorld(screenPos)));
}

}  // namespace pomari::toolkit
