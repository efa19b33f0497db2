/*
 * Sizes its panel from the main camera's aspect ratio when it starts, and again whenever
 * FixedCanvas is called.
 */
#include "shell/fitting/video_canvas_fixed.h"

#include "engine/render/camera.h"
#include "shell/fitting/canvas_fixed.h"

namespace pomari::shell {
namespace {

const Registration<VideoCanvasFixed, SceneScript> kRegistration("VideoCanvasFixed");

constexpr float kVideoRatio = 1.77f;
constexpr Vec2 kFullSize{1366, kPanelHeight};

}  // namespace

void VideoCanvasFixed::FixedCanvas() {
    const float aspect = Camera::Main()->Aspect();
    const float width = aspect * kPanelHeight;
    // A 4:3 display has the key 1.33, so the panel becomes 1024 wide and 1024 / 1.77, about 579,
    // high.
    Owner().Layout().sizeDelta =
        CanvasFixedUtil::KeyRatio(aspect) >= kVideoRatio ? kFullSize : Vec2(width, width / kVideoRatio);
}

}  // namespace pomari::shell
