#pragma once

#include <vector>

#include "loading/items/base_load_ctrl.h"
#include "loading/items/load_queue.h"

namespace pomari::loading {

/// Opens a scene of a downloaded package, after its scripts, bundles and skeletons. An empty path leaves its step out.
class LoadHotPatchCtrl : public BaseLoadCtrl {
public:
    LoadHotPatchCtrl();

    void Begin() override { Run(LoadPackage()); }
    void Cancel() override;

    /// Clears the shared armature factory first.
    bool clearMainResources = false;
    /// Those of a trial lesson; a level leaves them empty.
    std::string ModuleName;
    int LevelId = 0;
    std::string AssemblyPath;
    std::string AssetPath;
    std::string ScenePath;
    std::string SceneName;
    std::string SkeletonCacheFilePath;
    /// Further scene bundles.
    std::vector<std::string> ScenePathList;
    bool NoAddBackButton = false;

protected:
    /// Once the scene is up: shows the back button, announces the scene and ends the loading state.
    virtual void LoadSceneComplete();

private:
    Routine LoadPackage();
    Routine LoadScene();

    LoadQueue queue;
};

}  // namespace pomari::loading
