/*
 * Reads the id from the server's game_id key, but lists it as GameId for the record's own form.
 */
#include "server/records/study_progress_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void StudyProgressInfo::JsonMap(const Json& node) { GameId = Read::GetInt(node, "game_id"); }

void StudyProgressInfo::Fields(RecordFields& field) { field("GameId", GameId); }

}  // namespace pomari::server
