#pragma once

#include <vector>

#include "loading/items/base_load_ctrl.h"

namespace pomari::loading {

/// Opens the lesson video scene, which reads this item and itself announces when its first frame is ready.
class LoadVideoSceneCtrl : public BaseLoadCtrl {
public:
    void Begin() override { Run(Load()); }

    /// The files to play, and their names in the same order.
    std::vector<std::string> VideoList;
    std::vector<std::string> VideoNameList;
    int LevelId = 0;
    bool inBundle = false;
    /// Empty means "VideoScene".
    std::string VideoSceneName;
    bool NoAddBackButton = false;

private:
    Routine Load();
};

}  // namespace pomari::loading
