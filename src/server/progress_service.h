#pragma once

#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/singleton.h"
#include "server/records/study_progress_info.h"

namespace pomari::server {

/// The levels that the current user has completed: kept in a file for each user, and merged with the server's copy.
/// Levels completed while signed out go to the account that signs in next.
class ProgressService : public Singleton<ProgressService> {
public:
    using List = std::vector<StudyProgressInfo>;

    const List& GetList() { return Current().progressList; }
    std::optional<StudyProgressInfo> GetProgress(int gameId);
    bool CompleteGame(int gameId) { return GetProgress(gameId).has_value(); }

    /// Records, saves and uploads a level, unless it was completed before.
    void UpdateProgressForGameId(int gameId);
    /// Merges the server's copy and then calls back, also after a failure. Does nothing at all while signed out.
    void UpdateProgress(bool showLoading, Action callback = {});

    void SaveConfig();
    void AddNewProgress(const StudyProgressInfo& progressInfo) { Current().progressList.push_back(progressInfo); }
    void AddNeedUpdateCloud(int gameId) { Current().needUpdateCloudList.push_back(gameId); }
    /// Uploads the waiting ids. They stay queued, so a lost upload is made up for by the next.
    void UpdateCloudProgress();
    void CompareCloudProgress(const List& cloudProgressList);

private:
    struct UserProgress {
        int userId;
        bool isLogin;
        List progressList;
        std::vector<int> needUpdateCloudList;
    };

    /// The progress of whoever is the user now.
    UserProgress& Current();
    void TakeOverSignedOutProgress();

    std::optional<UserProgress> user;
};

}  // namespace pomari::server
