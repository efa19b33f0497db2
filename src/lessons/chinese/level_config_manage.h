#pragma once

#include <vector>

#include "engine/scene/scene_script.h"

namespace pomari::lessons {

/// Gives a lesson's scripts the reading words that its resource bundle lists. It outlives its scene.
class LevelConfigManage : public SceneScript {
public:
    static void Describe(Type<LevelConfigManage>& type);

    /// Fills `ReadList`. A missing or damaged list is logged, and leaves it empty.
    void Read_Config();

    /// The one created last.
    static inline Handle<LevelConfigManage> Instance;

    int Scene_num = 0;
    int Level_index = 0;
    std::vector<std::string> ReadList;

private:
    void OnCreate() override;
};

}  // namespace pomari::lessons
