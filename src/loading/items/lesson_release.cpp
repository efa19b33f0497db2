#include "loading/items/lesson_release.h"

#include "engine/core/log.h"
#include "loading/app_domain_bll.h"
#include "loading/caches/asset_bundle_manager.h"
#include "loading/caches/scene_bundle_manager.h"
#include "loading/caches/skeleton_cache.h"

namespace pomari::loading {

void ReleaseLesson(const std::string& errorText) {
    Guard([] { SkeletonCache::getInstance().ResetGameId(); }, errorText);
    Guard([] { AppDomainBll::DestoryInstance(); }, errorText);
    Guard([] { AssetBundleManager::getInstance().Remove(); }, errorText);
    Guard([] { SceneBundleManager::getInstance().Remove(); }, errorText);
}

}  // namespace pomari::loading
