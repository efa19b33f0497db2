#pragma once

#include "engine/core/singleton.h"
#include "server/records/common_cache_time_info.h"
#include "server/stamp_file.h"

namespace pomari::server {

/// The stamps of the module packages and the list of the family's apps.
class CommonCacheTimeService : public Singleton<CommonCacheTimeService>, public StampFile<CommonCacheTimeInfo> {
public:
    static constexpr const char* LOCAL_CACHE_CONFIG_NAME = "CommonCacheTime.txt";

    CommonCacheTimeService() : StampFile(LOCAL_CACHE_CONFIG_NAME) {}

    /// Asks the server for its stamps and saves them. A failure changes nothing.
    void RequestCacheTime();
};

}  // namespace pomari::server
