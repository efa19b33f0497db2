#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::lessons {

/// A small coin of the gold reward. It spins along the path into the bag, and tells the pool above it.
class PhysicsObliqueThrow : public SceneScript {
private:
    void OnStart() override;
    void OnFixedStep() override;

    void Land();
};

}  // namespace pomari::lessons
