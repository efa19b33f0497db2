#pragma once

#include "loading/items/base_load_ctrl.h"

namespace pomari::loading {

/// Opens a built-in scene, and may release the lesson once that scene is up.
class LoadPackageSceneCtrl : public BaseLoadCtrl {
public:
    void Begin() override { Run(Load()); }
    /// A release that is still owed happens now, or the next level would run this one's scripts.
    void Cancel() override;

    bool clearResources = false;
    std::string sceneName;
    bool NoAddBackButton = true;

private:
    Routine Load();
    void Release();

    bool hasReleased = false;
};

}  // namespace pomari::loading
