/*
 * Releases the lesson's resources if asked, then loads the scene to go back to. `hasReleased` is
 * what `Release` and `Cancel` share, so that a cancel late in the way back does not release a
 * second time.
 */
#include "loading/items/load_back_scene_ctrl.h"

#include "engine/core/log.h"
#include "loading/caches/skeleton_preload.h"
#include "loading/items/lesson_release.h"
#include "loading/loading_ctrl.h"
#include "loading/messenger.h"
#include "shell/game_manager.h"

namespace pomari::loading {

void LoadBackSceneCtrl::Cancel() {
    BaseLoadCtrl::Cancel();
    // A cancel while `ClearFactory` is still awaited finds `hasReleased` false, so the release
    // that the routine never reached is done here.
    if (ClearResources && !hasReleased) Release();
}

void LoadBackSceneCtrl::GoBackScene() {
    Messenger<>::RemoveAllListener();
    Run(Load());
}

Routine LoadBackSceneCtrl::ReleaseAndGoBack() {
    co_await skeleton_preload::ClearFactory("MainLoadingSceneBehaviour_RemoveResources_RunAsync异常");
    Release();
    GoBackScene();
}

Routine LoadBackSceneCtrl::Load() {
    if (co_await OpenScene(BackSceneName)) {
        Guard([this] { shell::GameManager::Instance()->SetBtnBackCustom(ActionBackCustom); });
        AnnounceScene();
    }
    // Reached also when the scene did not open.
    LoadingCtrl::getInstance().IsLoading = false;
}

void LoadBackSceneCtrl::Release() {
    hasReleased = true;
    ReleaseLesson("MainLoadingSceneBehaviour_RemoveResources_QueueOnMainThread异常");
}

}  // namespace pomari::loading
