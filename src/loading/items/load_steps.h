#pragma once

#include "loading/items/load_queue.h"

namespace pomari::loading {

/// A step that hears on the bus how the load of its file went.
class LoadFileItem : public ILoadItem {
protected:
    LoadFileItem(bool canSkin, std::string path, const char* completeMessage);

    /// Fails with `msg` when `failMessage` names this step's file.
    void FailOn(const char* failMessage, const char* msg);
    void HandleFail(const std::string& failedPath, const std::string& msg);

    const std::string path;
};

/// Loads the script assembly, unless one is ready.
class LoadAssemblyItem : public LoadFileItem {
public:
    LoadAssemblyItem(bool canSkin, std::string dllPath);
    void Begin() override;
};

/// Makes a resource bundle the current one.
class LoadAssetBundleItem : public LoadFileItem {
public:
    LoadAssetBundleItem(bool canSkin, std::string assetPath);
    void Begin() override;
};

class LoadSceneBundleItem : public LoadFileItem {
public:
    LoadSceneBundleItem(bool canSkin, std::string assetPath);
    void Begin() override;
};

/// Preloads the skeletons of a file list, unless that was done for this module and level. It never fails.
class LoadSkeletonCacheItem : public ILoadItem {
public:
    LoadSkeletonCacheItem(std::string moduleName, int levleId, bool canSkin, std::string cacheFilePath);
    void Begin() override;

private:
    const std::string moduleName;
    const int levleId;
    const std::string cacheFilePath;
};

}  // namespace pomari::loading
