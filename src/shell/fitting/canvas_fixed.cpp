/*
 * Sizes a panel by looking up the display's aspect ratio in a small table. KeyRatio cuts the ratio
 * to the form of the table's keys, and SetResolution applies the row that matches.
 */
#include "shell/fitting/canvas_fixed.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"

namespace pomari::shell {
namespace {

const Registration<CanvasFixed, SceneScript> kRegistration("CanvasFixed");

struct DeviceSpecs {
    float resolution;
    Vec2 setToValue;
};

constexpr DeviceSpecs specs[] = {
    {2.16f, {1660, kPanelHeight}}, {1.77f, {1366, kPanelHeight}}, {1.33f, {1024, kPanelHeight}},
    {2.05f, {1578, kPanelHeight}}, {2.0f, {1536, kPanelHeight}},  {1.66f, {1280, kPanelHeight}},
};

float DisplayKeyRatio() { return CanvasFixedUtil::KeyRatio(screen::Size().x / screen::Size().y); }

}  // namespace

float CanvasFixedUtil::KeyRatio(float ratio) {
    const std::string text = Format("{:.7g}", ratio), cut = text.substr(0, 4);
    log::Info("Aspect ratio {}, cut to {}", text, cut);
    // A text that is not a number gives 0, which matches no row.
    return ParseFloat(cut).value_or(0);
}

void CanvasFixedUtil::SetResolution(SceneObject& canvas) { SetResolution(canvas, DisplayKeyRatio()); }

void CanvasFixedUtil::SetResolution(SceneObject& canvas, float keyRatio) {
    for (const DeviceSpecs& device : specs) {
        // Exact comparison works because both sides come from the same short decimal: 2340 by 1080
        // gives 2.166667, cut to 2.16, and so 1660 by 768.
        if (device.resolution == keyRatio) canvas.Layout().sizeDelta = device.setToValue;
    }
}

void CanvasFixed::SetResolution(float value) {
    CanvasFixedUtil::SetResolution(Owner(), value);
    // Removes only this script; the panel stays.
    Destroy();
}

void CanvasFixed::OnStart() { SetResolution(DisplayKeyRatio()); }

}  // namespace pomari::shell
