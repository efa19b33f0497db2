#pragma once

#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "packages/level_res_info.h"
#include "packages/package_catalogue.h"

namespace pomari::packages {

/// The catalogue of the level packages.
class LevelResService : public Singleton<LevelResService>, public PackageCatalogue<LocalLevelResInfo> {
public:
    static constexpr const char* LOCAL_LEVEL_RES_LIST_CONFIG_NAME = "LevelRes.txt";

    LevelResService() : PackageCatalogue(1.0f) {}

    /// Null when the level has no package.
    Record GetResInfo(int gameId) { return Find(&LocalLevelResInfo::GameId, gameId); }
    /// Merges the server's list in, checks the versions and saves. False when saving failed.
    bool UpdateList(const std::vector<LevelResInfo>& apiList);
    /// Checks a downloaded package against its ETag and saves the outcome. One that fails is deleted and waits for
    /// another download.
    RoutineOf<bool> Verify(Record record);

    bool NoCheckFileExist() const { return false; }
    std::string GetDownloadSavePath(std::string_view fileUrl) const override;

private:
    std::string FilePath() const override;
};

}  // namespace pomari::packages
