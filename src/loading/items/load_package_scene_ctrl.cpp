/*
 * Opens the scene first and releases the lesson after it, the reverse of `LoadBackSceneCtrl`.
 * `hasReleased` tells `Cancel` whether `Load` got as far as the release.
 */
#include "loading/items/load_package_scene_ctrl.h"

#include "lessons/level_scene_helper.h"
#include "loading/caches/skeleton_preload.h"
#include "loading/items/lesson_release.h"
#include "loading/loading_ctrl.h"
#include "shell/game_manager.h"

namespace pomari::loading {

void LoadPackageSceneCtrl::Cancel() {
    BaseLoadCtrl::Cancel();
    if (!hasReleased) Release();
}

Routine LoadPackageSceneCtrl::Load() {
    lessons::LevelSceneHelper::ForbidPauseScene = false;
    if (clearResources) co_await skeleton_preload::ClearFactory("LoadPackageSceneCtrl_ClearMainResources_RunAsync异常");
    if (co_await OpenScene(sceneName)) {
        // Set again, since whatever ran during the awaits may have forbidden pausing.
        lessons::LevelSceneHelper::ForbidPauseScene = false;
        if (!NoAddBackButton) ShowBackButton();
        // This item announces nothing, so a transition would stay for good.
        shell::GameManager::Instance()->HideTransition();
    }
    Release();
    LoadingCtrl::getInstance().IsLoading = false;
}

void LoadPackageSceneCtrl::Release() {
    // Set even when `clearResources` is false, so a later `Cancel` does nothing more. `Load` comes
    // here after a failed opening too.
    hasReleased = true;
    if (clearResources) ReleaseLesson("LoadPackageSceneCtrl_ClearMainResources_QueueOnMainThread异常");
}

}  // namespace pomari::loading
