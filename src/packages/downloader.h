#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/singleton.h"
#include "packages/level_res_info.h"

namespace pomari::packages {

/// Downloads level packages, five at a time, and moves their records through the statuses. It saves nothing.
class Downloader : public Singleton<Downloader> {
public:
    using Record = std::shared_ptr<LocalLevelResInfo>;

    static constexpr int queueMaxNum = 5;

    void Add(const Record& record);
    /// Does nothing while transfers run: what was added meanwhile starts when one of them ends.
    void StartDownload();
    /// Pauses a package that waits or is being downloaded.
    void Stop(const Record& record);

    /// Each begins with the game id as decimal text.
    Callback<void(const std::string&, float)> ProgressCallback;
    Callback<void(const std::string&)> CompleteCallback;
    Callback<void(const std::string&, const std::string&)> ErrorCallback;

private:
    struct Entry {
        Record record;
        /// What its transfer was started with, which the catalogue may have changed since. Empty while it waits.
        std::string url;
    };

    int queueNum() const;
    void StartNext();
    void Start(Entry& entry);
    /// Closes the level's transfer, takes it off the list with that status, and starts the next.
    void Finish(int gameId, DownloadStatus status);

    void Progress(const std::string& module, int gameId, float progress);
    void Complete(const std::string& module, int gameId, const std::string& path);
    void Fail(const std::string& module, int gameId, const std::string& message);

    std::vector<Entry> downloadList;
};

}  // namespace pomari::packages
