#pragma once

#include "engine/core/singleton.h"
#include "loading/caches/bundle_cache.h"

namespace pomari::loading {

/// The open resource bundles. One of them is current: scenes, skeletons and `ResourcesUtil` take their assets from it.
class AssetBundleManager : public Singleton<AssetBundleManager>, public BundleCache {
public:
    AssetBundleManager();

    /// The current bundle, or null when none is open. Any thread may ask.
    static std::shared_ptr<Bundle> Current();
    void SetCurrent(std::shared_ptr<Bundle> bundle);

    Bundles& ResourceBoundleList() { return bundles; }
    std::shared_ptr<Bundle> GetAssetBundle(const std::string& cacheKey) const { return Find(cacheKey); }
    bool CheckResourcesBundleLoaded(const std::string& key) const { return Find(key) != nullptr; }
    /// Whether that bundle is open. If so, it becomes the current one.
    bool CheckComplete(const std::string& scenePath);
    /// Opens a bundle as the current one, and broadcasts `LoadAssetBundleComplete` or `LoadAssetBundleFail`.
    Routine loadResourcesBundle(std::string resourcePath);

private:
    std::shared_ptr<Bundle> assetBundle;
};

}  // namespace pomari::loading
