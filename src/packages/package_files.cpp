/*
 * Verifies downloaded packages and unpacks them, for levels and other items alike. The slow file
 * work runs on a worker, while the record is read and changed between those waits. As the
 * catalogue may change the record meanwhile, both routines remember the version they began with
 * and compare it afterwards. Unpacking saves the record itself; verifying leaves that to its
 * caller.
 */
#include "packages/package_files.h"

#include <set>

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "packages/file_util.h"
#include "packages/level_res_info.h"
#include "packages/path_helper.h"
#include "packages/res_info.h"
#include "shell/game_manager.h"

namespace pomari::packages::package_files {
namespace {

/// Marks a folder as being worked on. A child who leaves and taps again must not set a second worker on it.
class Claim {
public:
    // The folder must not be taken: a second claim would share the entry, and the first to end
    // would free it for both.
    explicit Claim(const std::string& folder) : entry(folders.insert(folder).first) {}
    ~Claim() { folders.erase(entry); }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    static bool IsTaken(const std::string& folder) { return folders.contains(folder); }

private:
    // Never destroyed, since a routine that holds a claim may outlive it otherwise.
    static inline std::set<std::string>& folders = *new std::set<std::string>;
    // Stays valid while other folders come and go, as a set's iterators do.
    std::set<std::string>::iterator entry;
};

std::string OwnerOf(const LocalLevelResInfo& record) { return package_files::OwnerOf("", record.GameId); }
std::string OwnerOf(const ResInfo& record) { return package_files::OwnerOf(record.ModuleName, record.LevelId); }

/// Tidying up, whose failure costs only space.
void TryTo(const char* failureText, void (*remove)(const std::string&), const std::string& path) {
    try {
        remove(path);
    } catch (const std::system_error& failure) {
        log::Warning("{}{}", failureText, failure.what());
    }
}

void ReplaceFolder(const std::string& zipPath, std::string folder) {
    // Otherwise "levels/7/" would give "levels/7/.unpacking", a staging folder inside the very
    // folder that is to be replaced.
    if (folder.ends_with('/')) folder.pop_back();
    const std::string staging = folder + ".unpacking";
    const auto removeStaging = [&] { TryTo("更新版本：删除旧版本游戏文件失败,ex=", files::RemoveFolder, staging); };
    try {
        // Not through `TryTo`: if remains of an interrupted run cannot be removed, the work must
        // end, or they would mix with the new files.
        files::RemoveFolder(staging);
        files::CreateFolders(staging);
        FileUtil::Upzip(zipPath, staging);
        // Reached only when every entry is unpacked, so a damaged ZIP or a full disk leaves the
        // old folder in place.
        files::SwapIn(staging, folder);
    } catch (...) {
        // A system error in here is only logged, so the caller still gets the failure that caused
        // it.
        removeStaging();
        throw;
    }
    removeStaging();
}

// The parameters are taken by value because the routine outlives the call that starts it. An empty
// message in the report means success.
template <class Info>
Routine UnpackAlone(std::shared_ptr<Info> record, std::string zipPath, std::string folder, Action save,
                    UnpackReport report) {
    while (Claim::IsTaken(folder)) co_await NextFrame();
    // Nothing may suspend between the loop's last test and this line, or two waiting routines
    // could both find the folder free.
    const Claim claim(folder);
    const std::string version = record->Version;

    // A routine that waited for another usually ends here, with success and without unpacking
    // again. An unpacked package is replaced only by a completed ZIP that matches its hash;
    // otherwise the old one stays in use.
    if (record->IsUnZiped) {
        const bool mayUpdate = record->UpdateLevel && record->DownloadStatus == DownloadStatus::DownloadComplete;
        if (!mayUpdate || !co_await RunOnWorker([zipPath] { return FileUtil::CheckZipMd5(zipPath); }))
            co_return report({}, false);
    }
    const auto fail = [&](const std::string& message, std::string_view cause, bool isDiskFull) {
        LogFailure(*record, cause);
        // `IsUnZiped` is left alone, so after a failed update the old version still counts as
        // unpacked.
        record->DownloadStatus = DownloadStatus::WaitDownload;
        save();
        report(message, isDiskFull);
    };
    log::Info("extractPath={}", folder);
    log::Info("zipPath={}", zipPath);
    if (!files::IsFile(zipPath)) co_return fail("未找到关卡数据包，点击后重新下载", "it is not at " + zipPath, false);

    try {
        co_await RunOnWorker([zipPath, folder] { ReplaceFolder(zipPath, folder); });
    } catch (const std::exception& failure) {
        const std::string diskFull = FileUtil::CheckDiskFullException(failure);
        co_return fail(diskFull.empty() ? Format("关卡数据包解压失败，点击重新下载,错误信息:{}", failure.what())
                                        : "关卡数据包解压失败,错误原因:" + diskFull,
                       failure.what(), !diskFull.empty());
    }
    record->IsUnZiped = true;
    record->LocalVersion = version;
    // The catalogue may have learnt of a newer version in the meantime.
    record->UpdateLevel = record->Version != version;
    // Saved first, so that a crash never leaves a record that waits for a ZIP which is gone.
    save();
    co_await RunOnWorker([zipPath] { TryTo("删除压缩文件失败，错误：", files::Remove, zipPath); });
    report({}, false);
}

}  // namespace

std::string OwnerOf(const std::string& moduleName, int itemId) {
    // Gives "level 7" for an empty module name and 7, and "art item 7" for "art".
    return moduleName.empty() ? Format("level {}", itemId) : Format("{} item {}", moduleName, itemId);
}

template <class Info>
void LogFailure(const Info& record, std::string_view cause) {
    log::Error("The package {} of {} cannot be used: {}", PathHelper::Tail(record.LevelFile), OwnerOf(record), cause);
}

template <class Info>
RoutineOf<bool> Verify(std::shared_ptr<Info> record, std::string zipPath) {
    const std::string version = record->Version;
    const std::string failure = co_await RunOnWorker([zipPath]() -> std::string {
        if (FileUtil::CheckZipMd5(zipPath)) return {};
        if (!files::IsFile(zipPath)) return "it is not at " + zipPath;
        // Deleted so that the next download does not meet the bad file; a failure to delete
        // changes nothing in the result.
        TryTo("删除压缩文件失败，错误：", files::Remove, zipPath);
        return "Md5效验失败: its content does not match the ETag in its name";
    });
    if (!failure.empty()) LogFailure(*record, failure);
    // A whole ZIP of version "3" is not enough once the record says "4": the package waits for
    // download again, though its ZIP stays on disk.
    const bool isCurrent = failure.empty() && record->Version == version;
    record->DownloadStatus = isCurrent ? DownloadStatus::DownloadComplete : DownloadStatus::WaitDownload;
    if (isCurrent) record->LocalVersion = version;
    co_return isCurrent;
}

template <class Info>
void Unpack(std::shared_ptr<Info> record, std::string zipPath, std::string folder, Action save, UnpackReport report) {
    shell::GameManager::EnsureExists().StartRoutine(
        UnpackAlone(std::move(record), std::move(zipPath), std::move(folder), std::move(save), std::move(report)));
}

// The templates are defined in this source file, so a further record type needs its own lines here
// and an `OwnerOf` overload above.
template void LogFailure(const LocalLevelResInfo&, std::string_view);
template void LogFailure(const ResInfo&, std::string_view);
template RoutineOf<bool> Verify(std::shared_ptr<LocalLevelResInfo>, std::string);
template RoutineOf<bool> Verify(std::shared_ptr<ResInfo>, std::string);
template void Unpack(std::shared_ptr<LocalLevelResInfo>, std::string, std::string, Action, UnpackReport);
template void Unpack(std::shared_ptr<ResInfo>, std::string, std::string, Action, UnpackReport);

}  // namespace pomari::packages::package_files
