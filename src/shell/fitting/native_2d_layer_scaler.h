#pragma once

#include "engine/scene/scene_script.h"

namespace pomari {
class Canvas;
}

namespace pomari::shell {

/// Scales a layer of world objects so that its pixels are as large as those of a canvas.
class Native2DLayerScaler : public SceneScript {
public:
    static void Describe(Type<Native2DLayerScaler>& type);

private:
    void OnStart() override;

    Handle<Canvas> referenceCanvas;
};

}  // namespace pomari::shell
