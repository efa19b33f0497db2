#pragma once

#include "loading/items/load_hot_patch_ctrl.h"
#include "loading/loading_ctrl.h"
#include "shell/game_manager.h"
#include "support/script_test.h"

namespace pomari::test {

/// An engine on a bare level list, with a small level on disk: an assembly, a resource bundle, a skeleton list, and
/// the scenes "scene_1" and "scene_2". The object "Level" of each answers `InvokeMethod1` by loading the second scene,
/// `InvokeMethod2` by completing the level, and `InvokeMethod3` by going to the level list.
class LevelTest : public ScriptTest {
protected:
    static constexpr int kGameId = 12;
    static constexpr const char* kHeroData = "Level12_anim/hero.v2/skeleton";

    LevelTest();

    /// The path of a file in the level's resource folder.
    static std::string FileOf(std::string_view name);
    /// An item for the level's first scene, with both scene bundles and the skeleton list.
    static std::shared_ptr<loading::LoadHotPatchCtrl> LevelItem(loading::LoadingType cover);

    /// Steps until that scene is open, nothing is loading, and no transition is left.
    [[nodiscard]] bool Reaches(const std::string& scene);
    /// Steps until the message box shows, and gives its text.
    std::string AwaitMessage();

    loading::LoadingCtrl& queue = loading::LoadingCtrl::getInstance();
    Handle<shell::GameManager> manager;
};

}  // namespace pomari::test
