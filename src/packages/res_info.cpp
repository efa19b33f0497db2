#include "packages/res_info.h"

#include "server/json_data_converter.h"

namespace pomari::packages {

using Read = server::JsonDataConverter;

void ResInfo::JsonMap(const Json& node) {
    ResId = Read::GetString(node, "item_id");
    Version = Read::GetString(node, "ver");
    LevelFile = Read::GetString(node, "file");
    SizeByte = Read::GetInt64(node, "size_byte");
}

void ResInfo::Fields(server::RecordFields& field) {
    field("ResId", ResId);
    field("LevelId", LevelId);
    field("ModuleName", ModuleName);
    field("Version", Version);
    field("LevelFile", LevelFile);
    field("SizeByte", SizeByte);
    field("LocalVersion", LocalVersion);
    field("DownloadErrNum", DownloadErrNum);
    field("SavePath", SavePath);
    field("DownloadStatus", DownloadStatus);
    field("IsUnZiped", IsUnZiped);
    field("UpdateLevel", UpdateLevel);
    field("IsNoBgDownload", IsNoBgDownload);
    field("PreLevelFile", PreLevelFile);
}

void RecommendResInfo::JsonMap(const Json& node) {
    ResInfo::JsonMap(node);
    ResId = Read::GetString(node, "res_id");
    LevelId = Read::GetInt(node, "res_id");
}

void ModuleResInfo::JsonMap(const Json& node) {
    ResInfo::JsonMap(node);
    LevelId = Read::GetInt(node, "item_id");
}

}  // namespace pomari::packages
