// The free-painting boards: one for each way of painting, all with the same tools.

#include <utility>

#include "engine/core/error.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "toolkit/paint/demos/paint_demo.h"
#include "toolkit/paint/painter.h"
#include "toolkit/paint/render_texture_painter.h"

namespace pomari::toolkit {
namespace {

/// Marks a pen whose picture keeps its own colours.
struct PenSetting : SceneScript {
    static void Describe(Type<PenSetting>& type) { type.Field("isRawImg", &PenSetting::isRawImg); }

    // A pen without this component counts as false and takes the colour chosen in the right bar.
    bool isRawImg = false;
};

/// Keeps the painter on its object set as the tools say.
class PaintBoard : public PaintDemo {
public:
    static void Describe(Type<PaintBoard>& type) {
        type.Field("painter", &PaintBoard::painter)
            .Field("leftBar", &PaintBoard::leftBar)
            .Field("rightBar", &PaintBoard::rightBar)
            .Field("isColorfulBar", &PaintBoard::isColorfulBar)
            .Field("isEarseBar", &PaintBoard::isEarseBar)
            .Field("penAlphaBar", &PaintBoard::penAlphaBar)
            .Field("penScaleBar", &PaintBoard::penScaleBar)
            .Field("penLerp", &PaintBoard::penLerp)
            .Method("OnClickClearCanvas", [](PaintBoard& self) { self.painter->ClearCanvas(); });
    }

protected:
    // Hands the pen's picture and the way of painting to the concrete painter. It runs at each
    // fixed step, after the check for a pen material and before the colour is set, so an override
    // may rely on penMat.
    virtual void TakePen(const std::shared_ptr<Texture>& pen, bool isColorful) = 0;

    Handle<PainterBase> painter;

private:
    // The tools are polled rather than listened to, so a change reaches the painter at the next
    // fixed step, even in the middle of a stroke.
    void OnFixedStep() override {
        // Without a pen material none of the settings below are applied. If one is assigned later,
        // the board starts working by itself.
        if (!painter->penMat) {
            // Said once, rather than at every step.
            if (std::exchange(saidNoPen, true)) return;
            throw Error("{} has no pen material", painter->Owner().Path());
        }
        // The toggle that is on in the left bar is the pen: its Image holds the picture, and a
        // PenSetting is optional.
        const SceneObject& pen = Toggle::ActiveIn(*leftBar)->Owner();
        TakePen(pen.Get<Image>()->sprite->texture, isColorfulBar->IsOn());
        // In colourful mode penColor keeps its last value, and the right bar is not read.
        if (!isColorfulBar->IsOn()) {
            const bool isRaw = pen.Get<PenSetting>() && pen.Get<PenSetting>()->isRawImg;
            // White as the tint stands for the picture's own colours, whatever the right bar says.
            painter->penColor = isRaw ? kWhite : Toggle::ActiveIn(*rightBar)->Owner().Get<Image>()->color;
        }
        painter->penMat->Set("_Alpha", penAlphaBar->value);
        painter->brushScale = penScaleBar->value;
        painter->drawLerpDamp = penLerp->value;
        painter->SetErase(isEarseBar->IsOn());
    }
    void Release() override { painter->EndDraw(); }

    Handle<SceneObject> leftBar;
    Handle<SceneObject> rightBar;
    Handle<Toggle> isColorfulBar;
    Handle<Toggle> isEarseBar;
    Handle<Slider> penAlphaBar;
    Handle<Slider> penScaleBar;
    Handle<Slider> penLerp;
    bool saidNoPen = false;
};

class GameViewController : public PaintBoard {
    using Kind = RenderTexturePainter::PaintType;

    // The painter field is declared with the base type, so the object assigned to it has to carry
    // a RenderTexturePainter.
    RenderTexturePainter& Own() const { return *painter.As<RenderTexturePainter>(); }
    void TakePen(const std::shared_ptr<Texture>& pen, bool isColorful) override {
        Own().penTex = pen;
        Own().paintType = isColorful ? Kind::DrawColorfulLine : Kind::DrawLine;
    }
    // PaintDemo calls Hold in the frame of the press too, so Drawing follows this first stamp at
    // the same point.
    void Press(Vec2 point) override { Own().ClickDraw(point, {}, nullptr, painter->brushScale); }
    void Hold(Vec2 point) override { Own().Drawing(point); }
};

class PaintCanvas2Controller : public PaintBoard {
protected:
    Painter& Own() const { return *painter.As<Painter>(); }

private:
    void TakePen(const std::shared_ptr<Texture>& pen, bool isColorful) override {
        // Here the picture goes into the pen material itself, not into a field of the painter as
        // in GameViewController.
        Own().penMat->Set("_MainTex", pen);
        Own().paintType = isColorful ? PaintType::DrawColorfulLine : PaintType::DrawLine;
    }
    void Press(Vec2 point) override { Own().ClickDraw(point, {}, nullptr, painter->brushScale); }
    void Hold(Vec2 point) override { Own().Drawing(point); }
};

/// The same on an interface rectangle.
class PaintCanvas2UIController : public PaintCanvas2Controller {
    // Press and Hold both convert through this. If only one did, a stroke would begin in one place
    // and go on in another.
    Vec2 Local(Vec2 point) const { return Canvas::ScreenToLocal(painter->Owner(), point); }
    void Press(Vec2 point) override {
        Own().ClickDraw(Local(point), {}, nullptr, painter->brushScale, nullptr, nullptr, true);
    }
    void Hold(Vec2 point) override { Own().Drawing(Local(point), {}, nullptr, false, true); }
};

// Each line names the direct base. Constants in one file are initialised from top to bottom, so a
// base has to stay above the classes derived from it.
const Registration<PenSetting, SceneScript> kPenSetting("PenSetting");
const Registration<PaintBoard, PaintDemo> kBoard("PaintBoard");
const Registration<GameViewController, PaintBoard> kOwnQuadBoard("GameViewController");
const Registration<PaintCanvas2Controller, PaintBoard> kWorldBoard("PaintCanvas2Controller");
const Registration<PaintCanvas2UIController, PaintCanvas2Controller> kInterfaceBoard("PaintCanvas2UIController");

}  // namespace
}  // namespace pomari::toolkit
