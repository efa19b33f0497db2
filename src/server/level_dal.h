#pragma once

#include "engine/core/routine.h"
#include "packages/level_res_info.h"
#include "server/api_results.h"
#include "server/records/cache_time_info.h"
#include "server/records/level_info.h"

namespace pomari::server {

/// The main API's requests for the level lists.
class LevelDal {
public:
    static Routine GetList(int categoryId, ListCallback<LevelInfo> callback);
    static Routine GetResList(ListCallback<packages::LevelResInfo> callback);
    static Routine GetCacheTime(Callback<void(bool ok, const std::optional<CacheTimeInfo>& stamps)> callback);
};

}  // namespace pomari::server
