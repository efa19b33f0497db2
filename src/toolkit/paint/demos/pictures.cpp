// The demos that paint on a picture: tinting it, scribbling it into view, and scratching a cover off it.

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/paint/demos/paint_demo.h"
#include "toolkit/paint/painter.h"
#include "toolkit/paint/render_texture_painter.h"

namespace pomari::toolkit {
namespace {

/// Paints each stroke on a layer of its own and then merges it into the picture, so that a see-through one stays even.
class PainterCanva2Controller2 : public PaintDemo {
public:
    static void Describe(Type<PainterCanva2Controller2>& type) {
        using Self = PainterCanva2Controller2;
        type.Field("painter", &Self::painter)
            .Field("rawImage", &Self::rawImage)
            .Field("drawOtherRtMat", &Self::drawOtherRtMat)
            .Field("penAlpha", &Self::penAlpha)
            .Field("penColor", &Self::penColor);
    }

private:
    void OnStart() override {
        painter->Owner().SetActive(true);
        // Kept before the image's sprite is replaced below, because both materials need the
        // untouched picture and not the one being painted on.
        const std::shared_ptr<Texture> original = rawImage->sprite->texture;
        picture = std::make_shared<RenderTexture>(painter->renderTexWidth(), painter->renderTexHeight());
        // Strokes are merged into this copy, so the original texture does not change.
        picture->CopyFrom(*original);
        // Copied before its properties are set, so that the assigned material stays as it is.
        drawOtherRtMat = std::make_shared<Material>(*drawOtherRtMat);
        drawOtherRtMat->Set("_MaskTex", original);
        painter->canvasMat->Set("_MaskTex", original);
        rawImage->sprite = std::make_shared<Sprite>(picture);
    }
    void Hold(Vec2 point) override {
        const Vec2 local = Canvas::ScreenToLocal(painter->Owner(), point);
        // Points outside the painter's rectangle are dropped, but the stroke is not ended by them.
        if (!painter->Owner().LocalRect().Contains(local)) return;
        painter->canvasMat->Set("_Alpha", penAlpha);
        // The layer is painted opaque, and the alpha is applied to it as a whole. With alpha 0.5,
        // two overlapping stamps painted straight into the picture would cover 75 percent; on the
        // layer they stay at 50.
        painter->penColor = penColor.WithAlpha(1);
        painter->Drawing(local, {}, nullptr, false, true);
    }
    void Release() override {
        // The same alpha and colour as during the stroke, so that its look does not jump on
        // release.
        drawOtherRtMat->Set("_Alpha", penAlpha);
        drawOtherRtMat->Set("_Color", penColor.WithAlpha(1));
        // The merge has to come before the clearing, which empties the layer for the next stroke.
        painter->DrawRT2OtherRT(painter->renderTexture().get(), picture.get(), drawOtherRtMat.get());
        painter->ClearCanvas();
        painter->EndDraw();
    }

    Handle<Painter> painter;
    Handle<Image> rawImage;
    std::shared_ptr<Material> drawOtherRtMat;
    float penAlpha = 1;
    Color penColor;
    std::shared_ptr<RenderTexture> picture;
};

/// Scribbles the chosen picture over those that were scribbled before.
class ScribbleImage2Controller : public PaintDemo {
public:
    static void Describe(Type<ScribbleImage2Controller>& type) {
        // Affects later strokes only, since earlier ones are already merged into the painter's
        // main texture.
        type.Method("ChangeScribbleTexture", [](ScribbleImage2Controller& self, std::shared_ptr<Texture> texture) {
            self.Get<Painter>()->SetSourceTex(std::move(texture));
        });
    }

private:
    // Draws this frame's piece of the stroke into the second texture, merges it into the first and
    // clears it again, so the second is empty between frames and no piece is merged twice.
    void Hold(Vec2 point) override {
        Painter& painter = *Get<Painter>();
        RenderTexture* stroke = painter.renderTexture2().get();
        painter.Drawing(point, {}, stroke);
        painter.DrawRT2OtherRT(stroke, painter.renderTexture().get(), painter.canvasMat2.get());
        painter.ClearCanvas(stroke);
    }
    void Release() override { Get<Painter>()->EndDraw(); }
};

/// The same with two painters, of which the second holds the stroke. It must start before both.
class ScribbleImageController : public PaintDemo {
public:
    static void Describe(Type<ScribbleImageController>& type) {
        type.Field("tempPainter", &ScribbleImageController::tempPainter)
            .Method("ChangeScribbleTexture", [](ScribbleImageController& self, std::shared_ptr<Texture> texture) {
                self.Own().SetSourceTexture(std::move(texture));
            });
    }

private:
    /// The eraser is narrower than the stroke, so that it leaves no seam.
    static constexpr float kEraserShare = 0.92f;

    RenderTexturePainter& Own() const { return *Get<RenderTexturePainter>(); }
    void OnStart() override {
        Own().paintType = RenderTexturePainter::PaintType::None;
        tempPainter->paintType = RenderTexturePainter::PaintType::Scribble;
        // With a stroke scale of 1, the eraser's is 0.92.
        Own().brushScale = tempPainter->brushScale * kEraserShare;
    }
    // The second painter takes over the chosen picture only here, so a change made during a stroke
    // shows from the next press on.
    void Press(Vec2 /*point*/) override { tempPainter->SetSourceTexture(Own().sourceTexture()); }
    void Hold(Vec2 point) override {
        // This painter first rubs out the place under the stroke, and the stroke from the second
        // painter is then stamped there.
        Own().SetErase(true);
        tempPainter->Drawing(point);
        Own().Drawing(point);
        // Must be off again before ClickDraw, or the stamp would erase instead of paint.
        Own().SetErase(false);
        tempPainter->canvasMat->SetBlend(BlendFactor::One, BlendFactor::Zero);
        // The whole layer is stamped at scale 1 around the second painter's centre, so the stroke
        // lands where it was drawn as long as the two painters cover each other.
        const Vec2 middle = Camera::Main()->WorldToScreen(tempPainter->Owner().Position());
        Own().ClickDraw(middle, {}, tempPainter->renderTexture().get(), 1, tempPainter->canvasMat.get());
        // Otherwise the next frame would stamp this piece again.
        tempPainter->ClearCanvas();
    }
    void Release() override {
        Own().EndDraw();
        tempPainter->EndDraw();
    }

    Handle<RenderTexturePainter> tempPainter;
};

/// Scratches a cover off, and shows how much of it is gone. The painter and its checker are on its object.
class ScratchDemo : public PaintDemo {
public:
    static void Describe(Type<ScratchDemo>& type) {
        type.Field("progressBar", &ScratchDemo::progressBar)
            .Field("progressText", &ScratchDemo::progressText)
            .Method("OnClickReset", &ScratchDemo::OnClickReset);
    }

protected:
    // Only feeds the checker and updates the display. The derived demos paint first and then pass
    // the same point on to this.
    void Hold(Vec2 point) override {
        Get<PainterProgressChecker>()->Drawing(point);
        ShowProgress();
    }

private:
    static constexpr float kBarWidth = 300;

    void Release() override {
        Get<PainterBase>()->EndDraw();
        Get<PainterProgressChecker>()->EndDraw();
    }
    // Erasing is switched off while the cover is drawn back whole, and on again so that the next
    // stroke scratches. The checker is reset before the display reads its progress.
    void OnClickReset() {
        PainterBase& painter = *Get<PainterBase>();
        painter.SetErase(false);
        painter.ShowScribbleComplete();
        Get<PainterProgressChecker>()->Reset();
        painter.SetErase(true);
        ShowProgress();
    }
    void ShowProgress() {
        // A fraction from 0 to 1: 0.256 makes the bar 76.8 wide and the text "Progress:26%".
        const float progress = Get<PainterProgressChecker>()->Progress();
        progressBar->SetSize({progress * kBarWidth, progressBar->Size().y});
        progressText->text = Format("Progress:{:.0f}%", progress * 100);
    }

    Handle<SceneObject> progressBar;
    Handle<Text> progressText;
};

// For an object with a RenderTexturePainter; Earse2Controller does the same with a Painter.
// Without the call to the base, the cover would still come off but the progress would stand still.
class EarseController : public ScratchDemo {
    void Hold(Vec2 point) override {
        Get<RenderTexturePainter>()->Drawing(point, {}, true);
        ScratchDemo::Hold(point);
    }
};

class Earse2Controller : public ScratchDemo {
    void Hold(Vec2 point) override {
        Get<Painter>()->Drawing(point, {}, nullptr, true);
        ScratchDemo::Hold(point);
    }
};

const Registration<PainterCanva2Controller2, PaintDemo> kLayer("PainterCanva2Controller2");
const Registration<ScribbleImage2Controller, PaintDemo> kScribble2("ScribbleImage2Controller");
const Registration<ScribbleImageController, PaintDemo> kScribble("ScribbleImageController");
const Registration<ScratchDemo, PaintDemo> kScratchDemo("ScratchDemo");
const Registration<EarseController, ScratchDemo> kScratch("EarseController");
const Registration<Earse2Controller, ScratchDemo> kScratch2("Earse2Controller");

}  // namespace
}  // namespace pomari::toolkit
