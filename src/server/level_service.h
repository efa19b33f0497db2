#pragma once

#include <filesystem>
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
    /// Tells whether a file was written since it was last read.
    struct FileVersion {
        std::optional<int64_t> size;
        std::filesystem::file_time_type written;
        bool operator==(const FileVersion&) const = default;
    };
    /// What a subject's file held when it was last read or written.
    struct KeptList {
        std::optional<FileVersion> version;
        std::vector<LevelInfo> levels;
    };

    static FileVersion VersionOf(const std::string& path);

    std::map<int, std::vector<LevelInfo>> dicLevels;
    /// The level list screen asks for a subject's list several times as it opens, and a long list takes a while to
    /// read, so each file is read again only when it has changed.
    mutable std::map<int, KeptList> keptLists;
};

}  // namespace pomari::server
