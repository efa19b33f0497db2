#pragma once

#include "loading/items/base_load_ctrl.h"

namespace pomari::loading {

/// The way out of a lesson: releases it, drops its listeners from the bus, and then opens a built-in scene.
class LoadBackSceneCtrl : public BaseLoadCtrl {
public:
    void Begin() override { ClearResources ? RemoveResources() : GoBackScene(); }
    /// A release that is still owed happens now, or the next level would run this one's scripts.
    void Cancel() override;

    /// Releases, and then goes back.
    void RemoveResources() { Run(ReleaseAndGoBack()); }
    void GoBackScene();

    bool ClearResources = false;
    std::string BackSceneName;

private:
    Routine ReleaseAndGoBack();
    Routine Load();
    void Release();

    bool hasReleased = false;
};

}  // namespace pomari::loading
