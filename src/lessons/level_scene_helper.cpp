#include "lessons/level_scene_helper.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "loading/items/load_back_scene_ctrl.h"
#include "loading/items/load_hot_patch_ctrl.h"
#include "loading/loading_ctrl.h"
#include "loading/package_scene_helper.h"
#include "packages/path_helper.h"
#include "server/progress_service.h"
#include "shell/game_manager.h"

namespace pomari::lessons {
namespace {

using loading::LoadingCtrl;
using loading::PackageSceneHelper;
using packages::PathHelper;
using shell::GameManager;

const Registration<LevelSceneHelper, Object> kRegistration("LevelSceneHelper", [](auto& type) {
    type.Variable("GameId", &LevelSceneHelper::GameId)
        .Variable("Star", &LevelSceneHelper::Star)
        .Variable("isUpdateLevelStatus", &LevelSceneHelper::isUpdateLevelStatus)
        .Function("LoadFirstScene", &LevelSceneHelper::LoadFirstScene)
        .Function("LoadScene", &LevelSceneHelper::LoadScene, {"sceneName", "immediately"})
        .Function("Complete", &LevelSceneHelper::Complete)
        .Function("GoMainScene", &LevelSceneHelper::GoMainScene);
});

constexpr float kLevelEndDelay = 1;

void QueueScene(const std::string& sceneName, bool isFirst) {
    const int gameId = LevelSceneHelper::GameId;
    const auto item = std::make_shared<loading::LoadHotPatchCtrl>();
    item->AssemblyPath = PathHelper::GetLevelDllPath(gameId);
    item->AssetPath = PathHelper::GetResourceFilePath(gameId, "levelresources");
    item->ScenePath = PathHelper::GetResourceFilePath(gameId, sceneName);
    item->SceneName = sceneName;
    item->clearMainResources = isFirst;
    item->ActionBack = &LevelSceneHelper::ActionBack;
    LoadingCtrl::getInstance().AddScene(item);
}

}  // namespace

void LevelSceneHelper::LoadFirstScene() {
    QueueScene("scene_1", true);
    GoLoading();
}

void LevelSceneHelper::LoadScene(const std::string& sceneName, bool immediately) {
    QueueScene(sceneName, false);
    if (immediately) GoLoading();
}

void LevelSceneHelper::GoLoading() { LoadingCtrl::getInstance().GoLoading(); }

void LevelSceneHelper::ActionBack() {
    GameManager::Instance()->HideBtnBack();
    const auto item = std::make_shared<loading::LoadBackSceneCtrl>();
    item->ClearResources = true;
    item->BackSceneName = PackageSceneHelper::kLevelList;
    LoadingCtrl::getInstance().GoLoadingOnly(item);
}

void LevelSceneHelper::Complete() {
    log::Info("Complete");
    GameManager::Instance()->HideBtnBack();
    GameManager::Instance()->StartRoutine(PlayZuv());
}

Routine LevelSceneHelper::PlayZuv() {
    co_await Seconds(kLevelEndDelay);
    Instantiate("Prefabs/LevelEnd");
}

void LevelSceneHelper::GoMainScene() {
    // Scripts may come here without `Complete`, and the button must not stay over the level list.
    GameManager::Instance()->HideBtnBack();
    server::ProgressService::getInstance().UpdateProgressForGameId(GameId);
    PackageSceneHelper::LoadScene(PackageSceneHelper::kLevelList, true);
}

}  // namespace pomari::lessons
