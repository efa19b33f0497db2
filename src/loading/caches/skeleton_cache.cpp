#include "loading/caches/skeleton_cache.h"

#include "loading/messenger.h"
#include "loading/msg_const.h"

namespace pomari::loading {

std::string SkeletonCache::GetExistKey(const std::string& moduleName, int levelId) {
    return Format("{}_{}", moduleName, levelId);
}

bool SkeletonCache::CacheExist(const std::string& moduleName, int levelId) const {
    return successLoadId == GetExistKey(moduleName, levelId);
}

void SkeletonCache::ResetGameId() {
    skeleton_preload::Abandon();
    successLoadId.clear();
}

Routine SkeletonCache::LoadData(std::string moduleName, int levelId, std::string filePath) {
    if (co_await skeleton_preload::Load(filePath, "SkeletonCache_RunAsync异常")) {
        successLoadId = GetExistKey(moduleName, levelId);
    }
    Messenger<>::Broadcast(MsgConst::LoadSkeletonDataComplete);
}

}  // namespace pomari::loading
