#pragma once

#include "engine/core/singleton.h"
#include "loading/caches/skeleton_preload.h"

namespace pomari::loading {

/// The same as `SkeletonCache` for the present level's own list, "files.txt".
class SkeletonCacheSpell : public Singleton<SkeletonCacheSpell> {
public:
    static std::string GetDataCacheKey(const std::string& name) { return skeleton_preload::DataName(name); }

    bool CacheExist() const;
    void ResetGameId() { successLoadId = 0; }
    Routine LoadData();

private:
    int successLoadId = 0;
};

}  // namespace pomari::loading
