#include "packages/recommend_res_service.h"

#include "server/common_cache_time_service.h"
#include "server/recommend_dal.h"
#include "shell/game_manager.h"

namespace pomari::packages {

using server::CommonCacheTimeService;

void RecommendResService::RequestResList() {
    const auto& stamps = CommonCacheTimeService::getInstance().CacheTime();
    const int64_t local = stamps.LocalAppRecommendPackage;
    if (!GetList().empty() && local != 0 && local >= stamps.AppRecommendPackage) return;
    shell::GameManager::EnsureExists().StartRoutine(
        server::RecommendDal::GetResList({this, &RecommendResService::OnList}));
}

void RecommendResService::OnList(bool ok, const std::string& /*message*/, const std::vector<RecommendResInfo>& list) {
    if (ok) AcceptList(list);
}

void RecommendResService::AcceptList(const std::vector<RecommendResInfo>& list) {
    if (!UpdateList(list)) return;
    CommonCacheTimeService& stamps = CommonCacheTimeService::getInstance();
    stamps.CacheTime().LocalAppRecommendPackage = stamps.CacheTime().AppRecommendPackage;
    stamps.SaveConfig();
}

}  // namespace pomari::packages
