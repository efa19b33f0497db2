#include "loading/loading_ctrl.h"

#include "loading/caches/skeleton_preload.h"
#include "loading/items/base_load_ctrl.h"
#include "loading/items/lesson_release.h"
#include "loading/package_scene_helper.h"
#include "shell/game_manager.h"

namespace pomari::loading {

using shell::GameManager;

namespace {

constexpr const char* kAbandonError = "LoadingCtrl_Abandon异常";

/// The scripts and bundles go only once the factory is empty, as after any lesson.
Routine ReleaseAbandoned() {
    co_await skeleton_preload::ClearFactory(kAbandonError);
    ReleaseLesson(kAbandonError);
}

}  // namespace

void LoadingCtrl::GoLoading() {
    GameManager::EnsureExists();
    if (currentItem) currentItem->Cancel();
    IsLoading = true;
    if (HaveScene()) {
        Replace(sceneQueue.front());
        sceneQueue.pop_front();
    }
    if (currentItem && ToString(currentItem->LoadSceneType).starts_with("Transition")) {
        GameManager::Instance()->ShowTransition(currentItem->AutoTranstion, currentItem->LoadSceneType);
    } else {
        GameManager::Instance()->HideTransition();
        Scene::Load("LoadingScene");
    }
}

void LoadingCtrl::Replace(std::shared_ptr<BaseLoadCtrl> item) {
    // The old item may be what called, so it is kept for this frame.
    Scene::AtEndOfFrame(Unowned{[old = std::exchange(currentItem, std::move(item))] {}});
}

void LoadingCtrl::GoLoadingOnly(std::shared_ptr<BaseLoadCtrl> scene) {
    RemoveScene();
    AddScene(std::move(scene));
    GoLoading();
}

void LoadingCtrl::LoadScene() {
    if (currentItem) currentItem->Begin();
}

void LoadingCtrl::GoBack() {
    if (!currentItem || !currentItem->ActionBack) return PackageSceneHelper::LoadMainScene();
    currentItem->Cancel();
    IsLoading = false;
    currentItem->ActionBack();
    // Unless the action has started a load of its own, nothing else would take a transition away.
    if (!IsLoading) GameManager::Instance()->HideTransition();
}

void LoadingCtrl::Abandon() {
    if (currentItem) currentItem->Cancel();
    // Or a later `GoLoading` on an empty queue would begin it again.
    Replace(nullptr);
    RemoveScene();
    IsLoading = false;
    GameManager::EnsureExists().StartRoutine(ReleaseAbandoned());
}

}  // namespace pomari::loading
