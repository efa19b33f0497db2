/*
 * Copies the server's two stamps into the cached record and then saves it. The request runs on the
 * `GameManager`, which is created first if need be.
 */
#include "server/cache_time_service.h"

#include "server/level_dal.h"
#include "shell/game_manager.h"

namespace pomari::server {

void CacheTimeService::RequestCacheTime() {
    const auto onReply = [this](bool ok, const std::optional<CacheTimeInfo>& stamps) {
        // The optional holds a record whenever `ok` is true, so it is read without another test.
        if (!ok) return;
        CacheTime().LevelList = stamps->LevelList;
        CacheTime().Res = stamps->Res;
        SaveConfig();
    };
    shell::GameManager::EnsureExists().StartRoutine(LevelDal::GetCacheTime({this, onReply}));
}

}  // namespace pomari::server
