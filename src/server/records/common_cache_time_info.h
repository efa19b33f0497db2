#pragma once

#include <cstdint>

#include "server/api_model.h"
#include "server/json_helper.h"

namespace pomari::server {

/// When the common API's data last changed, and the stamps of the copies on the device.
struct CommonCacheTimeInfo : IApiModel {
    void JsonMap(const Json& node) override;
    void Fields(RecordFields& field);
    /// Copies the server's stamps, and leaves the other record's local ones alone.
    void CopyApiValue(CommonCacheTimeInfo& timeInfo) const;

    int64_t AppRecommendRes = 0;
    int64_t AppRecommendPackage = 0;
    int64_t LocalAppRecommendRes = 0;
    int64_t LocalAppRecommendPackage = 0;
    int64_t AppList = 0;
    int64_t LocalAppList = 0;
};

}  // namespace pomari::server
