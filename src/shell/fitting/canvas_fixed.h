#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::shell {

/// The screens that these panels were laid out for are 768 units high.
constexpr float kPanelHeight = 768;

/// Sizes panels for the display shapes that are known.
class CanvasFixedUtil {
public:
    /// An aspect ratio cut, not rounded, to four characters: 1.7777 becomes 1.77.
    static float KeyRatio(float ratio);
    /// Gives the panel the size for the display's shape; an unknown shape changes nothing.
    static void SetResolution(SceneObject& canvas);
    static void SetResolution(SceneObject& canvas, float keyRatio);
};

/// Sizes its panel for the display's shape when it starts, and then removes itself.
class CanvasFixed : public SceneScript {
public:
    void SetResolution(float value);

private:
    void OnStart() override;
};

}  // namespace pomari::shell
