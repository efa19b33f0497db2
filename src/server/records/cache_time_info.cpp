/*
 * Takes the two server stamps from a reply and leaves the local ones untouched, whereas Fields
 * lists all four for the record's own form.
 */
#include "server/records/cache_time_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void CacheTimeInfo::JsonMap(const Json& node) {
    LevelList = Read::GetInt(node, "game");
    Res = Read::GetInt(node, "package");
}

void CacheTimeInfo::Fields(RecordFields& field) {
    field("LevelList", LevelList);
    field("Res", Res);
    field("LocalLevelList", LocalLevelList);
    field("LocalRes", LocalRes);
}

}  // namespace pomari::server
