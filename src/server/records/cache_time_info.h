#pragma once

#include <cstdint>

#include "server/api_model.h"
#include "server/json_helper.h"

namespace pomari::server {

/// When the level data last changed on the server, and the stamps of the copies on the device.
struct CacheTimeInfo : IApiModel {
    void JsonMap(const Json& node) override;
    void Fields(RecordFields& field);

    int64_t LevelList = 0;
    int64_t Res = 0;
    int64_t LocalLevelList = 0;
    int64_t LocalRes = -1;
};

}  // namespace pomari::server
