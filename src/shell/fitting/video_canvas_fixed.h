#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::shell {

/// Makes its panel a 16:9 box, as high as the screen or, on a narrower display, as wide.
class VideoCanvasFixed : public SceneScript {
public:
    void FixedCanvas();

private:
    void OnStart() override { FixedCanvas(); }
};

}  // namespace pomari::shell
