/*
 * Merges the server's list into the stored level records and saves what a check finds out. Records
 * that the server no longer lists stay.
 */
#include "packages/level_res_service.h"

#include "packages/package_files.h"
#include "packages/path_helper.h"

namespace pomari::packages {

bool LevelResService::UpdateList(const std::vector<LevelResInfo>& apiList) {
    for (const LevelResInfo& info : apiList) {
        Record record = GetResInfo(info.GameId);
        if (!record) {
            record = Append();
            record->ResId = info.ResId;
            record->GameId = info.GameId;
            // Set only for a new record, while `LevelFile` follows the server. `CheckVersion` thus
            // looks for an outdated ZIP under the first URL.
            record->PreLevelFile = info.LevelFile;
        }
        record->LevelFile = info.LevelFile;
        record->Version = info.Version;
    }
    // Needs the new versions in place: a local "1" against a server's "2" makes the package wait
    // for download.
    CheckVersion();
    return SaveConfig();
}

RoutineOf<bool> LevelResService::Verify(Record record) {
    const bool isWhole = co_await package_files::Verify(record, GetDownloadSavePath(record->LevelFile));
    SaveConfig();
    co_return isWhole;
}

std::string LevelResService::GetDownloadSavePath(std::string_view fileUrl) const {
    return PathHelper::GetDownloadSavePath(fileUrl);
}

std::string LevelResService::FilePath() const { return PathHelper::GetConfigPath() + LOCAL_LEVEL_RES_LIST_CONFIG_NAME; }

}  // namespace pomari::packages
