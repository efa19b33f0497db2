#include "server/level_service.h"

#include <filesystem>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "server/cache_time_service.h"

namespace pomari::server {
namespace {

/// The stamps' file has one local stamp for all subjects, which cannot tell which of them were fetched.
std::string StampKey(int categoryId) { return Format("UserDefault_LevelListStamp_{}", categoryId); }

}  // namespace

using packages::FileUtil;

LevelService::FileVersion LevelService::VersionOf(const std::string& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    return {files::Size(path), error ? std::filesystem::file_time_type() : written};
}

std::vector<LevelInfo> LevelService::GetList(int categoryId) const {
    const auto found = dicLevels.find(categoryId);
    if (found != dicLevels.end() && !found->second.empty()) return found->second;
    const std::string path = GetFilePath(categoryId);
    KeptList& kept = keptLists[categoryId];
    if (const FileVersion version = VersionOf(path); !(kept.version == version)) {
        kept = {version, JsonHelper::getArrayForWrapper<LevelInfo>(FileUtil::LoadFile(path))};
    }
    return kept.levels;
}

std::optional<LevelInfo> LevelService::GetInfo(int gameId, int categoryId) const {
    for (const LevelInfo& level : GetList(categoryId)) {
        if (level.GameId == gameId) return level;
    }
    return std::nullopt;
}

bool LevelService::IsFresh(int categoryId) const {
    const int64_t stamp = ParseInt64(Preferences::GetString(StampKey(categoryId))).value_or(0);
    return stamp >= CacheTimeService::getInstance().CacheTime().LevelList && !GetList(categoryId).empty();
}

void LevelService::SetFetchedList(std::vector<LevelInfo> list, int categoryId) {
    if (!SetList(std::move(list), categoryId)) return;
    CacheTimeService& stamps = CacheTimeService::getInstance();
    const int64_t stamp = stamps.CacheTime().LevelList;
    Preferences::SetString(StampKey(categoryId), std::to_string(stamp));
    stamps.CacheTime().LocalLevelList = stamp;
    stamps.SaveConfig();
}

bool LevelService::SetList(std::vector<LevelInfo> list, int categoryId) {
    dicLevels[categoryId] = std::move(list);
    return SaveConfig(categoryId);
}

bool LevelService::SaveConfig(int categoryId) const {
    const std::vector<LevelInfo> list = GetList(categoryId);
    if (list.empty() && !dicLevels.contains(categoryId)) return false;
    const std::string path = GetFilePath(categoryId);
    if (!FileUtil::WriteToFile(JsonHelper::ToJson(list), path)) return false;
    keptLists[categoryId] = {VersionOf(path), list};
    return true;
}

std::string LevelService::GetFilePath(int categoryId) const {
    return Format("{}LevelList_{}.txt", packages::PathHelper::GetConfigPath(), categoryId);
}

}  // namespace pomari::server
