/*
 * Paints into a render texture that a scene material or a UI image displays. Init binds that
 * canvas to the materials and sets the pen's blending, so Drawing has no effect before it. Each
 * input point goes through ToUV, which finds its texture coordinate by a ray against colliders or
 * through the object's own space. ClickDraw then places a lone stamp there, while Drawing hands
 * the coordinate to the base class, which remembers the stroke's last point.
 */
#include "toolkit/paint/painter.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "toolkit/paint/pen.h"

namespace pomari::toolkit {
namespace {

const Registration<Painter, PainterBase> kRegistration("Painter");

}  // namespace

void Painter::Describe(Type<Painter>& type) {
    type.Field("paintType", &Painter::paintType)
        .Field("m_renderTexWidth", &Painter::m_renderTexWidth)
        .Field("m_renderTexHeight", &Painter::m_renderTexHeight)
        .Field("m_renderTexMipmap", &Painter::m_renderTexMipmap)
        .Field("m_isUICanvas", &Painter::m_isUICanvas)
        .Field("penMat", &Painter::penMat)
        .Field("canvasMat", &Painter::canvasMat)
        .Field("canvasMat2", &Painter::canvasMat2)
        .Field("m_colliders", &Painter::m_colliders);
}

void Painter::OnCreate() {
    // Loaded materials are shared. With copies of its own, the painter's canvases go when it goes.
    const auto renderers = Owner().GetAllBelow<Renderer>(true);
    for (std::shared_ptr<Material>* material : {&penMat, &canvasMat, &canvasMat2}) {
        if (!*material) continue;
        // The exchange puts the copy into the field and hands back the original, which is then
        // looked for on the renderers below. One left on the original would not show what is set
        // on the copy.
        const auto shared = std::exchange(*material, std::make_shared<Material>(**material));
        for (const Handle<Renderer> renderer : renderers) {
            if (renderer->material == shared) renderer->material = *material;
        }
    }
}

void Painter::Init() {
    if (m_inited) return;
    if (!penMat || !canvasMat) {
        log::Error("Pen And CanvasMat is Null.");
        return;
    }
    m_inited = true;
    m_canvasColor = canvasMat->Get("_Color", m_canvasColor);
    if (paintType == PaintType::ScribbleOverlay && !canvasMat2) {
        log::Error("canvasMat2 is Null.");
        return;
    }

    // A canvas given through SetRenderTexture before this call is kept.
    if (!m_rt) m_rt = NewCanvas();
    if (paintType == PaintType::Scribble) canvasMat->Set("_SourceTex", m_sourceTex);
    canvasMat->Set(paintType == PaintType::Scribble ? "_RenderTex" : "_MainTex", m_rt);
    paintType == PaintType::ScribbleOverlay ? InitOverlay() : ApplyBlendState();

    if (m_isUICanvas) Get<Image>()->sprite = std::make_shared<Sprite>(m_rt);
    isShowSource ? ShowTexture(m_sourceTex.get()) : ResetCanvas();
}

void Painter::InitOverlay() {
    SetRenderTexture2(m_rt2 ? m_rt2 : NewCanvas());
    canvasMat2->Set("_SourceTex", m_sourceTex);
    canvasMat2->SetBlend(BlendFactor::One, BlendFactor::Zero);
    penMat->SetBlend(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
}

void Painter::ClickDraw(Vec2 screenPosOrUV, Handle<Camera> camera, const Texture* pen, float penScale,
                        const Material* drawMat, RenderTexture* rt, bool posIsInRectangle) {
    if (!penMat) throw Error("{} has no pen material", Owner().Path());
    if (!pen) pen = PenTexture().get();
    if (!rt) rt = m_rt.get();
    const std::optional<Vec2> uv = ToUV(screenPosOrUV, camera, posIsInRectangle);
    // The centre decides: a stamp whose centre lies off the target is dropped whole, even where
    // its edge would overlap.
    if (!pen || !rt || !uv || !kUnitRect.Contains(*uv)) return;
    penMat->Set("_Color", penColor);
    // Pixels count from the top while v counts from the bottom: on a 256 by 256 target, uv (0.25,
    // 0.75) becomes pixel (64, 64).
    Pen(*rt, drawMat ? *drawMat : *penMat).Stamp(*pen, ToPixels(*uv, rt->Size()), pen->Size() * penScale);
}

void Painter::Drawing(Vec2 screenPosOrUV, Handle<Camera> camera, RenderTexture* rt, bool drawOutside,
                      bool posIsInRectangle) {
    // m_inited alone does not promise a canvas, because Init sets it before it returns early for a
    // missing canvasMat2.
    if (!m_inited || !m_rt) return;
    if (const auto uv = ToUV(screenPosOrUV, camera, posIsInRectangle))
        ContinueStroke(*uv, rt ? *rt : *m_rt, drawOutside);
}

void Painter::DrawRT2OtherRT(const RenderTexture* rt, RenderTexture* otherRt, const Material* drawMat) const {
    const Material* material = drawMat ? drawMat : penMat.get();
    // Centred at half its own size, the picture lands unscaled in the target's top left corner.
    if (rt && otherRt && material) Pen(*otherRt, *material).Stamp(*rt, rt->Size() / 2.0f, rt->Size());
}

void Painter::SetSourceTex(std::shared_ptr<Texture> texture) {
    m_sourceTex = std::move(texture);
    if (const auto& material = canvasMat2 ? canvasMat2 : canvasMat) material->Set("_SourceTex", m_sourceTex);
}

void Painter::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    m_rt = std::move(texture);
    if (canvasMat) canvasMat->Set("_RenderTex", m_rt);
}

void Painter::SetRenderTexture2(std::shared_ptr<RenderTexture> texture) {
    m_rt2 = std::move(texture);
    if (canvasMat2) canvasMat2->Set("_RenderTex", m_rt2);
}

std::shared_ptr<RenderTexture> Painter::NewCanvas() const {
    return std::make_shared<RenderTexture>(m_renderTexWidth, m_renderTexHeight, m_renderTexMipmap);
}

std::optional<Vec2> Painter::ToUV(Vec2 point, Handle<Camera> camera, bool posIsInRectangle) {
    if (!m_colliders.empty()) {
        const auto hit = physics::CastRay(camera ? camera->ScreenRay(point) : Camera::MainRay(point));
        // A ray that meets nothing ends the stroke. One stopped by some other collider only loses
        // this point, so the next point that hits is joined to the last good one.
        if (!hit) EndDraw();
        if (!hit || std::ranges::count(m_colliders, hit->collider.As<MeshCollider3D>()) == 0) return std::nullopt;
        return hit->textureCoord;
    }
    if (!posIsInRectangle) point = Owner().ToLocal((camera ? camera : Camera::Main())->ScreenToWorld(point));
    // For an image with its pivot in the middle, local (-64, 64) on a 256 by 256 canvas gives uv
    // (0.25, 0.75).
    return m_isUICanvas ? point / CanvasSize() + Owner().Layout().pivot : SpriteHitPoint2UV(point);
}

}  // namespace pomari::toolkit
