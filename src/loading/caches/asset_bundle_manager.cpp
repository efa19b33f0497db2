#include "loading/caches/asset_bundle_manager.h"

#include <atomic>

#include "engine/skeleton/armature_factory.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"

namespace pomari::loading {
namespace {

constexpr const char* kResourceRoot = "Assets/Resources/";

/// The workers' view of the current bundle; they must not touch the manager.
std::atomic<std::weak_ptr<Bundle>> published;

}  // namespace

AssetBundleManager::AssetBundleManager() { ArmatureFactory::Shared().PreferSource(&Current); }

std::shared_ptr<Bundle> AssetBundleManager::Current() {
    const auto bundle = published.load().lock();
    return bundle && bundle->IsOpen() ? bundle : nullptr;
}

void AssetBundleManager::SetCurrent(std::shared_ptr<Bundle> bundle) {
    assetBundle = std::move(bundle);
    published = assetBundle;
}

bool AssetBundleManager::CheckComplete(const std::string& scenePath) {
    const auto bundle = Find(scenePath);
    if (bundle) SetCurrent(bundle);
    return bundle != nullptr;
}

Routine AssetBundleManager::loadResourcesBundle(std::string resourcePath) {
    if (!Find(resourcePath)) SetCurrent(co_await Open(resourcePath, {.root = kResourceRoot}));
    Messenger<std::string>::Broadcast(
        Find(resourcePath) ? MsgConst::LoadAssetBundleComplete : MsgConst::LoadAssetBundleFail, resourcePath);
}

}  // namespace pomari::loading
