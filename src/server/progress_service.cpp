/*
 * Holds the present user's completed levels in memory, mirrors them to disk, and reconciles them
 * with the server's list. Access goes through Current(), which loads the file anew when the user's
 * id or login state has changed. A newly completed level is appended, saved, queued and uploaded
 * in that order, while a server reply is compared in both directions by CompareCloudProgress.
 * AddNewProgress does not look for duplicates, so its caller has to.
 */
#include "server/progress_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "packages/file_util.h"
#include "packages/path_helper.h"
#include "server/membership.h"
#include "server/study_dal.h"
#include "shell/game_manager.h"

namespace pomari::server {
namespace {

using List = ProgressService::List;
using packages::FileUtil;
using shell::GameManager;

constexpr int kSignedOut = 0;

std::string FileOf(int userId) {
    return Format("{}LessonProgress_{}.txt", packages::PathHelper::GetConfigPath(), userId);
}

List Load(int userId) {
    const std::string path = FileOf(userId);
    // A missing or empty file means no progress yet, and is not set aside as damaged.
    if (files::Size(path).value_or(0) == 0) return {};
    if (auto list = JsonHelper::getArray<StudyProgressInfo>(FileUtil::LoadFile(path))) return std::move(*list);

    // Unlike the other local copies, this one cannot always be fetched again.
    log::Warning("{} is damaged and is set aside", path);
    // Moving the file away keeps the next Save from overwriting the text that could not be read.
    Guard([&] { files::Rename(path, path + ".damaged"); });
    return {};
}

bool Save(int userId, const List& list) { return FileUtil::WriteToFile(JsonHelper::ToJson(list), FileOf(userId)); }

bool Contains(const List& list, int gameId) {
    return std::ranges::find(list, gameId, &StudyProgressInfo::GameId) != list.end();
}

/// Appends the levels that `list` lacks, and tells whether there were any.
bool Merge(List& list, const List& more) {
    const size_t before = list.size();
    for (const StudyProgressInfo& level : more) {
        // Contains searches the growing list, so an id repeated within `more` is still appended
        // once.
        if (!Contains(list, level.GameId)) list.push_back(level);
    }
    return list.size() > before;
}

}  // namespace

ProgressService::UserProgress& ProgressService::Current() {
    const int userId = Membership::Instance().UserId();
    const bool isLogin = Membership::Instance().IsLogin();
    // Replacing the whole record also drops the previous user's upload queue, so those ids cannot
    // go out under the new id.
    if (!user || user->userId != userId || user->isLogin != isLogin) {
        user = {userId, isLogin, Load(userId)};
        if (isLogin) TakeOverSignedOutProgress();
    }
    return *user;
}

void ProgressService::TakeOverSignedOutProgress() {
    const List signedOut = Load(kSignedOut);
    if (signedOut.empty()) return;
    // These levels are not queued here; CompareCloudProgress queues them when the server's list
    // lacks them.
    Merge(user->progressList, signedOut);
    // The signed-out file goes only after the merged list is written. If that write fails, the
    // next takeover repeats the merge, which skips ids already present.
    if (Save(user->userId, user->progressList)) Guard([] { files::Remove(FileOf(kSignedOut)); });
}

std::optional<StudyProgressInfo> ProgressService::GetProgress(int gameId) {
    const List& list = GetList();
    const auto found = std::ranges::find(list, gameId, &StudyProgressInfo::GameId);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

void ProgressService::UpdateProgressForGameId(int gameId) {
    if (CompleteGame(gameId)) return;
    StudyProgressInfo level;
    level.GameId = gameId;
    AddNewProgress(level);
    SaveConfig();
    AddNeedUpdateCloud(gameId);
    UpdateCloudProgress();
}

void ProgressService::UpdateProgress(bool showLoading, Action callback) {
    if (!Current().isLogin) return;
    if (showLoading) GameManager::EnsureExists().ShowLoading("同步学习进度信息");

    // Not owned by this service: the loading panel has to go even when a sign-out has dropped it.
    const auto onReply = [self = Handle(this), showLoading, callback](bool ok, const std::string&, const List& list,
                                                                      int userId) {
        if (showLoading) GameManager::EnsureExists().HideLoading();
        // The reply names its user, so a list that arrives after a change of account is not merged
        // into the new one.
        if (ok && self && userId == self->Current().userId) self->CompareCloudProgress(list);
        callback();
    };
    GameManager::EnsureExists().StartRoutine(StudyDal::GetStudyProgress(Unowned{onReply}));
}

void ProgressService::SaveConfig() {
    const UserProgress& progress = Current();
    Save(progress.userId, progress.progressList);
}

void ProgressService::UpdateCloudProgress() {
    std::string ids;
    for (const int gameId : Current().needUpdateCloudList) ids += (ids.empty() ? "" : ",") + std::to_string(gameId);
    if (!ids.empty()) GameManager::EnsureExists().StartRoutine(StudyDal::UpdateProgress(ids));
}

void ProgressService::CompareCloudProgress(const List& cloudProgressList) {
    List& list = Current().progressList;
    const bool wasEmpty = list.empty();
    for (const StudyProgressInfo& level : list) {
        if (!Contains(cloudProgressList, level.GameId)) AddNeedUpdateCloud(level.GameId);
    }
    // With 1 and 2 here and 2 and 3 on the server, 1 is queued above and 3 is appended now. Merge
    // stands first because `wasEmpty` in front would short-circuit past it.
    if (Merge(list, cloudProgressList) || wasEmpty) SaveConfig();
    UpdateCloudProgress();
}

}  // namespace pomari::server
