/*
 * Maps a level package between the server's reply, the record in memory and named fields. The
 * server's keys differ from the field names: its "file" is `LevelFile` here.
 */
#include "packages/level_res_info.h"

#include "server/json_data_converter.h"

namespace pomari::packages {

using Read = server::JsonDataConverter;

void LevelResInfo::JsonMap(const Json& node) {
    ResId = Read::GetString(node, "package_id");
    GameId = Read::GetInt(node, "game_id");
    Version = Read::GetString(node, "ver");
    LevelFile = Read::GetString(node, "file");
}

void LevelResInfo::Fields(server::RecordFields& field) {
    field("ResId", ResId);
    field("GameId", GameId);
    field("Version", Version);
    field("LevelFile", LevelFile);
}

void LocalLevelResInfo::Fields(server::RecordFields& field) {
    // The server's part comes first; without this call the local record would be listed without
    // its id, version and URL.
    LevelResInfo::Fields(field);
    field("LocalVersion", LocalVersion);
    field("DownloadErrNum", DownloadErrNum);
    field("DownloadStatus", DownloadStatus);
    field("IsUnZiped", IsUnZiped);
    field("UpdateLevel", UpdateLevel);
    field("IsNoBgDownload", IsNoBgDownload);
    field("PreLevelFile", PreLevelFile);
}

}  // namespace pomari::packages
