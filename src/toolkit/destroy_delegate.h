#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

/// Runs its actions, in the order added, when its object is destroyed.
class DestroyDelegateComponent : public SceneScript {
public:
    std::vector<Action> callback;

private:
    void OnDestroy() override;
};

/// The actions to run when the open scene is left.
class DestroyDelegate {
public:
    static void CreateDelegate(Action sender);
    /// Forgets the actions without running them.
    static void CleanDelegate();
};

}  // namespace pomari::toolkit
