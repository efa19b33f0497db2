/*
 * Loads a package in a queue of steps and opens its scene afterwards. `LoadPackage` only fills and
 * starts the queue; the queue's events carry control on, to `LoadScene` on completion or to a
 * failure message.
 */
#include "loading/items/load_hot_patch_ctrl.h"

#include "engine/core/log.h"
#include "engine/script/script_domain.h"
#include "lessons/level_scene_helper.h"
#include "loading/caches/skeleton_preload.h"
#include "loading/items/load_steps.h"
#include "loading/loading_ctrl.h"

namespace pomari::loading {

LoadHotPatchCtrl::LoadHotPatchCtrl() {
    // Its scripts will need the runtime, which meanwhile starts on a worker.
    ScriptDomain::Prepare();
    queue.OnQueueComplete.Add({this, [this](LoadQueue&) { Run(LoadScene()); }});
    queue.OnQueueQuit.Add([](LoadQueue&, const MsgEventArgs& result) { ShowFailure(result.Msg); });
}

void LoadHotPatchCtrl::Cancel() {
    BaseLoadCtrl::Cancel();
    // The queue is idle until `LoadPackage` has got past clearing the factory, so a cancel before
    // that has nothing to stop.
    if (queue.IsRuning) queue.Stop();
}

void LoadHotPatchCtrl::LoadSceneComplete() {
    lessons::LevelSceneHelper::ForbidPauseScene = false;
    if (!NoAddBackButton) ShowBackButton();
    AnnounceScene();
    LoadingCtrl::getInstance().IsLoading = false;
}

Routine LoadHotPatchCtrl::LoadPackage() {
    if (clearMainResources) co_await skeleton_preload::ClearFactory("LoadHotPatchCtrl_ClearMainResources_RunAsync异常");

    // Scripts are queued ahead of bundles, and the main scene bundle ahead of the further ones.
    // With only `AssemblyPath` and `ScenePath` set, the steps are assembly, scene bundle,
    // skeletons.
    if (!AssemblyPath.empty()) queue.AddItem(std::make_shared<LoadAssemblyItem>(false, AssemblyPath));
    if (!AssetPath.empty()) queue.AddItem(std::make_shared<LoadAssetBundleItem>(false, AssetPath));
    if (!ScenePath.empty()) queue.AddItem(std::make_shared<LoadSceneBundleItem>(false, ScenePath));
    for (const std::string& path : ScenePathList) queue.AddItem(std::make_shared<LoadSceneBundleItem>(false, path));
    // Added whatever the paths are, even with an empty `SkeletonCacheFilePath`, so the queue holds
    // at least one step when it starts.
    queue.AddItem(std::make_shared<LoadSkeletonCacheItem>(ModuleName, LevelId, true, SkeletonCacheFilePath));
    queue.Start();
}

Routine LoadHotPatchCtrl::LoadScene() {
    log::Info("The package is loaded; opening {}", SceneName);
    if (co_await OpenScene(SceneName)) LoadSceneComplete();
}

}  // namespace pomari::loading
