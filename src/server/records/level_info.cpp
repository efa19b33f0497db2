/*
 * Reads a level from the server's keys, but lists it under the member names, so game_id in a reply
 * is GameId in the record's own form.
 */
#include "server/records/level_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void LevelInfo::JsonMap(const Json& node) {
    GameId = Read::GetInt(node, "game_id");
    CategoryId = Read::GetInt(node, "category_id");
    LevelName = Read::GetString(node, "name");
}

void LevelInfo::Fields(RecordFields& field) {
    field("GameId", GameId);
    field("CategoryId", CategoryId);
    field("LevelName", LevelName);
}

}  // namespace pomari::server
