#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/singleton.h"
#include "server/records/level_info.h"

namespace pomari::server {

/// The level list of each subject, in memory and in "Config/".
class LevelService : public Singleton<LevelService> {
public:
    /// Empty when there is no list, or only a damaged one.
    std::vector<LevelInfo> GetList(int categoryId) const;
    std::optional<LevelInfo> GetInfo(int gameId, int categoryId) const;

    /// Whether the subject has a list that is not older than the server's.
    bool IsFresh(int categoryId) const;
    /// Stores a list that was just fetched, and then the stamps that make it count as fresh.
    void SetFetchedList(std::vector<LevelInfo> list, int categoryId);

    /// These tell whether the list was saved. An empty list leaves the saved one as it is.
    bool SetList(std::vector<LevelInfo> list, int categoryId);
    bool SaveConfig(int categoryId) const;
    std::string GetFilePath(int categoryId) const;

    /// The subject that the level list shows; 0 until a screen sets it.
    int CategoryId = 0;

private:
    std::map<int, std::vector<LevelInfo>> dicLevels;
};

}  // namespace pomari::server
