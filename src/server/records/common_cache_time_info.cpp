/*
 * Reads the three server stamps from a reply, lists all six for the record's own form, and can
 * pass the server's three on to another record.
 */
#include "server/records/common_cache_time_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void CommonCacheTimeInfo::JsonMap(const Json& node) {
    AppRecommendRes = Read::GetInt64(node, "res");
    AppRecommendPackage = Read::GetInt64(node, "res_package");
    AppList = Read::GetInt64(node, "app");
}

void CommonCacheTimeInfo::Fields(RecordFields& field) {
    field("AppRecommendRes", AppRecommendRes);
    field("AppRecommendPackage", AppRecommendPackage);
    field("LocalAppRecommendRes", LocalAppRecommendRes);
    field("LocalAppRecommendPackage", LocalAppRecommendPackage);
    field("AppList", AppList);
    field("LocalAppList", LocalAppList);
}

// The copy runs from this record into the argument: call it on the freshly read reply and pass the
// record that is kept.
void CommonCacheTimeInfo::CopyApiValue(CommonCacheTimeInfo& timeInfo) const {
    timeInfo.AppRecommendRes = AppRecommendRes;
    timeInfo.AppRecommendPackage = AppRecommendPackage;
    timeInfo.AppList = AppList;
}

}  // namespace pomari::server
