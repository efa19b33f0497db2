#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::loading {

/// The back button of a transition that takes too long: it abandons the load and opens the main scene.
class TransitionBack : public SceneScript {
public:
    static void Describe(Type<TransitionBack>& type);

    void ClickBack();
};

}  // namespace pomari::loading
