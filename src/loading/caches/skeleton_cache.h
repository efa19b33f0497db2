#pragma once

#include "engine/core/singleton.h"
#include "loading/caches/skeleton_preload.h"

namespace pomari::loading {

/// Preloads the skeletons of a level or lesson, and remembers for which one it did so last.
class SkeletonCache : public Singleton<SkeletonCache> {
public:
    static std::string GetExistKey(const std::string& moduleName, int levelId);
    static std::string GetDataCacheKey(const std::string& name) { return skeleton_preload::DataName(name); }

    bool CacheExist(const std::string& moduleName, int levelId) const;
    /// Forgets the last preload, and any that is still under way.
    void ResetGameId();
    /// Broadcasts `LoadSkeletonDataComplete` at its end, also after a failure.
    Routine LoadData(std::string moduleName, int levelId, std::string filePath);

private:
    std::string successLoadId;
};

}  // namespace pomari::loading
