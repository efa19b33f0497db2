#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "loading/caches/bundle_cache.h"

namespace pomari::loading {

/// The open scene bundles, whose scenes can be loaded by name.
class SceneBundleManager : public Singleton<SceneBundleManager>, public BundleCache {
public:
    Bundles& SceneBoundleList() { return bundles; }
    bool CheckComplete(const std::string& scenePath) const { return Find(scenePath) != nullptr; }
    bool CheckCompleteList(const std::vector<std::string>& pathList) const;

    /// Opens a bundle, and broadcasts `LoadSceneBundleComplete` or `LoadSceneBundleFail`.
    Routine LoadSceneBundle(std::string scenePath) { return LoadSceneBundle(std::vector{std::move(scenePath)}); }
    /// Tries every bundle. The one message names the first that failed, or else the last.
    Routine LoadSceneBundle(std::vector<std::string> scenePathList);
};

}  // namespace pomari::loading
