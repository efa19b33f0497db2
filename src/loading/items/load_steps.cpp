/*
 * Turns each load into a queue step that waits for news on the bus. A step subscribes in its
 * constructor, so it is already listening when `Begin` starts the cache's routine. If the cache
 * has the piece already, `Begin` completes the step at once; otherwise the outcome arrives as a
 * message.
 */
#include "loading/items/load_steps.h"

#include "engine/core/log.h"
#include "loading/app_domain_bll.h"
#include "loading/caches/asset_bundle_manager.h"
#include "loading/caches/scene_bundle_manager.h"
#include "loading/caches/skeleton_cache.h"
#include "loading/items/base_load_ctrl.h"
#include "loading/messenger.h"

namespace pomari::loading {

using std::string;

LoadFileItem::LoadFileItem(bool canSkin, string file, const char* completeMessage)
    : ILoadItem(canSkin), path(std::move(file)) {
    // A message reaches the listening steps of the same kind, so each compares the path. With
    // steps for "a" and "b" waiting, a completion for "a" ends only the first. The comparison uses
    // the member, because `file` has been moved from.
    const auto hear = [this](const string& loadedPath) {
        if (loadedPath == path) Complete();
    };
    Messenger<string>::AddListener(completeMessage, {this, hear});
}

void LoadFileItem::FailOn(const char* failMessage, const char* msg) {
    // `msg` is captured as a bare pointer and read only when a failure arrives, so it must live as
    // long as the listener, as a string literal does.
    const auto hear = [this, msg](const string& failedPath) { HandleFail(failedPath, msg); };
    Messenger<string>::AddListener(failMessage, {this, hear});
}

void LoadFileItem::HandleFail(const string& failedPath, const string& msg) {
    if (failedPath == path) Fail(msg);
}

LoadAssemblyItem::LoadAssemblyItem(bool canSkin, string dllPath)
    : LoadFileItem(canSkin, std::move(dllPath), MsgConst::LoadAssemblyComplete) {
    // This failure message carries the loader's own error as a second argument, so it fits
    // `HandleFail` directly and needs no fixed text from `FailOn`. The bus throws if the name is
    // already in use with another signature.
    Messenger<string, string>::AddListener(MsgConst::LoadAssemblyFail, {this, &LoadAssemblyItem::HandleFail});
}

void LoadAssemblyItem::Begin() {
    AppDomainBll& scripts = AppDomainBll::getInstance();
    // Readiness is not compared with `path`: once the scripts are ready, the step completes
    // whichever assembly it names.
    if (!scripts.IsReady) return Run(scripts.LoadAssembly(path));
    log::Info("AppDomainBll.getInstance().IsReady");
    Complete();
}

LoadAssetBundleItem::LoadAssetBundleItem(bool canSkin, string assetPath)
    : LoadFileItem(canSkin, std::move(assetPath), MsgConst::LoadAssetBundleComplete) {
    FailOn(MsgConst::LoadAssetBundleFail, "资源加载不成功");
}

void LoadAssetBundleItem::Begin() {
    AssetBundleManager& cache = AssetBundleManager::getInstance();
    cache.CheckComplete(path) ? Complete() : Run(cache.loadResourcesBundle(path));
}

LoadSceneBundleItem::LoadSceneBundleItem(bool canSkin, string assetPath)
    : LoadFileItem(canSkin, std::move(assetPath), MsgConst::LoadSceneBundleComplete) {
    FailOn(MsgConst::LoadSceneBundleFail, BaseLoadCtrl::kSceneFailed);
}

void LoadSceneBundleItem::Begin() {
    SceneBundleManager& cache = SceneBundleManager::getInstance();
    cache.CheckComplete(path) ? Complete() : Run(cache.LoadSceneBundle(path));
}

LoadSkeletonCacheItem::LoadSkeletonCacheItem(string moduleName, int levleId, bool canSkin, string cacheFilePath)
    : ILoadItem(canSkin), moduleName(std::move(moduleName)), levleId(levleId), cacheFilePath(std::move(cacheFilePath)) {
    // The message has no arguments, so there is no path to compare as in the file steps.
    Messenger<>::AddListener(MsgConst::LoadSkeletonDataComplete, {this, &LoadSkeletonCacheItem::Complete});
}

void LoadSkeletonCacheItem::Begin() {
    SkeletonCache& cache = SkeletonCache::getInstance();
    // The cache is asked by module and level; `cacheFilePath` matters only when the data must be
    // loaded.
    cache.CacheExist(moduleName, levleId) ? Complete() : Run(cache.LoadData(moduleName, levleId, cacheFilePath));
}

}  // namespace pomari::loading
