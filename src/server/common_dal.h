#pragma once

#include "engine/core/routine.h"
#include "server/api_results.h"
#include "server/records/common_cache_time_info.h"

namespace pomari::server {

/// The common API's request for its stamps.
class CommonDal {
public:
    /// The record is absent after any failure.
    static Routine GetCacheTime(Callback<void(const std::optional<CommonCacheTimeInfo>&)> callback);
};

}  // namespace pomari::server
