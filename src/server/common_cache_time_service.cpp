/*
 * Copies the common API's stamps into the cached record and then saves it, with the request
 * running on the `GameManager`.
 */
#include "server/common_cache_time_service.h"

#include "server/common_dal.h"
#include "shell/game_manager.h"

namespace pomari::server {

void CommonCacheTimeService::RequestCacheTime() {
    const auto onReply = [this](const std::optional<CommonCacheTimeInfo>& stamps) {
        // There is no success flag here; an empty optional is the sign of failure.
        if (!stamps) return;
        stamps->CopyApiValue(CacheTime());
        SaveConfig();
    };
    shell::GameManager::EnsureExists().StartRoutine(CommonDal::GetCacheTime({this, onReply}));
}

}  // namespace pomari::server
