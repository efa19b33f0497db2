/*
 * Supplies the level-specific ends of the preparation queue and two of its steps, one that unpacks
 * the package and one that checks for the files a level needs. Both steps hand on the same
 * function for saving the catalogue, so that changes to a shared record reach the disk.
 */
#include "packages/level_queue.h"

#include "packages/level_res_service.h"
#include "packages/path_helper.h"
#include "shell/game_manager.h"

namespace pomari::packages {
namespace {

void SaveLevelCatalogue() { LevelResService::getInstance().SaveConfig(); }

}  // namespace

void LevelQueue::OnCompleted() {
    // Closed before the listeners run, so that a progress display they open stays open.
    shell::GameManager::EnsureExists().CloseProgress();
    OnQueueComplete();
}

void LevelQueue::OnQuit(const std::string& msg) {
    shell::GameManager::EnsureExists().CloseProgress();
    OnQueueQuit({msg});
}

UnZipResQueueItem::UnZipResQueueItem(std::shared_ptr<LocalLevelResInfo> res, bool canSkin)
    : IQueueItem(QueueItemType::UnZip, std::move(res), canSkin, &SaveLevelCatalogue) {}

void UnZipResQueueItem::Begin() {
    Unpack(PathHelper::GetDownloadSavePath(resInfo->LevelFile), PathHelper::GetLevelPath(resInfo->GameId));
}

FileExistQueueItem::FileExistQueueItem(std::shared_ptr<LocalLevelResInfo> res, bool canSkin, std::string checkFileName)
    : IQueueItem(QueueItemType::FileExist, std::move(res), canSkin, &SaveLevelCatalogue),
      checkFileName(std::move(checkFileName)) {}

void FileExistQueueItem::Begin() {
    const std::string path = PathHelper::GetResourceFilePath(resInfo->GameId, checkFileName);
    const std::string dllPath = PathHelper::GetLevelDllPath(resInfo->GameId);
    log::Info("filePath={}", path);
    // The bundle is tested first, so when both files are missing only its message is given.
    if (!files::IsFile(path)) {
        FailAsIncomplete("检测关卡资源数据包失败，点击后重新下载", path);
    } else if (!files::IsFile(dllPath)) {
        FailAsIncomplete("检测关卡资源数据包Dll文件失败，点击后重新下载", dllPath);
    } else {
        Complete();
    }
}

}  // namespace pomari::packages
