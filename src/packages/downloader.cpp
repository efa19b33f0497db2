/*
 * Keeps a list in which an entry with a URL is being transferred and one without a URL waits.
 * Adding only lists a package; starting fills the free places. Completion, error and pause all end
 * in the same method, which frees the place and starts the next package. Entries are found again
 * by game id, since the list may have shifted since the start.
 */
#include "packages/downloader.h"

#include <algorithm>

#include "packages/downlaod_file.h"
#include "packages/download_helper.h"
#include "packages/path_helper.h"

namespace pomari::packages {

void Downloader::Add(const Record& record) {
    if (std::ranges::count(downloadList, record, &Entry::record) == 0) downloadList.push_back({record});
}

void Downloader::StartDownload() {
    if (queueNum() == 0) StartNext();
}

void Downloader::Stop(const Record& record) {
    if (record->DownloadStatus != DownloadStatus::WaitDownload && record->DownloadStatus != DownloadStatus::Downloading)
        return;
    // Set here too, because a record that is not on the list would keep its old status otherwise.
    record->DownloadStatus = DownloadStatus::WaitDownload;
    Finish(record->GameId, DownloadStatus::WaitDownload);
}

int Downloader::queueNum() const {
    return static_cast<int>(std::ranges::count_if(downloadList, [](const Entry& entry) { return !entry.url.empty(); }));
}

void Downloader::StartNext() {
    // Looked up anew each time, because a start that fails changes the list.
    while (queueNum() < queueMaxNum) {
        const auto next = std::ranges::find_if(downloadList, [](const Entry& entry) {
            return entry.url.empty() && entry.record->DownloadStatus == DownloadStatus::WaitDownload;
        });
        if (next == downloadList.end()) return;
        Start(*next);
    }
}

void Downloader::Start(Entry& entry) {
    LocalLevelResInfo& record = *entry.record;
    std::string failure;
    const auto handler =
        DownloadHelper::TryStart(record.LevelFile, PathHelper::GetDownloadSavePath(record.LevelFile), failure);
    // This erases the entry and may start others, so neither `entry` nor `record` may be used
    // afterwards.
    if (!handler) return Fail({}, record.GameId, failure);

    handler->ItemId = record.GameId;
    handler->RegisteProgressBack({this, &Downloader::Progress});
    handler->RegisteCompleteBack({this, &Downloader::Complete});
    handler->RegisteErrorBack({this, &Downloader::Fail});
    record.DownloadStatus = DownloadStatus::Downloading;
    entry.url = record.LevelFile;
}

void Downloader::Finish(int gameId, DownloadStatus status) {
    const auto found = std::ranges::find(downloadList, gameId, [](const Entry& entry) { return entry.record->GameId; });
    if (found == downloadList.end()) return;
    if (!found->url.empty()) DownlaodFile::_Instance().StopDownload(found->url);
    found->record->DownloadStatus = status;
    // Must come before `StartNext`: a transferred entry would still fill one of the five places,
    // and a paused one that had not begun would be picked again.
    downloadList.erase(found);
    StartNext();
}

void Downloader::Progress(const std::string& /*module*/, int gameId, float progress) {
    ProgressCallback(std::to_string(gameId), progress);
}

void Downloader::Complete(const std::string& /*module*/, int gameId, const std::string& /*path*/) {
    // The package is off the list before the callback runs, so a listener may add the same record
    // again.
    Finish(gameId, DownloadStatus::WaitVerify);
    CompleteCallback(std::to_string(gameId));
}

void Downloader::Fail(const std::string& /*module*/, int gameId, const std::string& message) {
    Finish(gameId, DownloadStatus::WaitDownload);
    ErrorCallback(std::to_string(gameId), message);
}

}  // namespace pomari::packages
