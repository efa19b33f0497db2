#pragma once

#include "engine/core/singleton.h"
#include "server/records/cache_time_info.h"
#include "server/stamp_file.h"

namespace pomari::server {

/// The stamps of the level lists and the level packages.
class CacheTimeService : public Singleton<CacheTimeService>, public StampFile<CacheTimeInfo> {
public:
    static constexpr const char* LOCAL_CACHE_CONFIG_NAME = "CacheTime.txt";

    CacheTimeService() : StampFile(LOCAL_CACHE_CONFIG_NAME) {}

    /// Asks the server for its stamps and saves them. A failure changes nothing.
    void RequestCacheTime();
};

}  // namespace pomari::server
