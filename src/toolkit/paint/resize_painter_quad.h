#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

/// Gives the mesh renderer beside a `Painter` a quad for the painter's canvas, unless it has a mesh.
class ResizePainterQuad : public SceneScript {
public:
    /// Divides by ten until at most ten is left, which takes a half size of 101 to 1000 pixels to world units.
    static float NormalizeVertices(float value);

private:
    void OnStart() override;
};

}  // namespace pomari::toolkit
