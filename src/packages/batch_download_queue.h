#pragma once

#include "engine/storage/files.h"
#include "packages/package_step.h"
#include "packages/res_info.h"

namespace pomari::packages {

using IBatchDownloadItem = PackageStep<ResInfo>;
using BatchItemType = QueueItemType;
enum class BatchItemStatus { Begin, Complete };

/// Brings one item of a module onto the device. It can be filled and started again after each end.
class BatchDownloadQueue : public loading::StepQueueOf<IBatchDownloadItem> {
public:
    int LevelId = 0;
    /// Each begins with the level id.
    Callback<void(int)> OnQueueComplete;
    Callback<void(int, const std::string&)> OnQueueQuit;
    Callback<void(int, const std::string&)> OnQueueStop;
    Callback<void(int, BatchItemType, BatchItemStatus)> OnUpdateStatus;

private:
    void OnCompleted() override { OnQueueComplete(LevelId); }
    void OnQuit(const std::string& msg) override { OnQueueQuit(LevelId, msg); }
    void OnStopped() override { OnQueueStop(LevelId, ""); }
    void OnStepBegun(loading::QueueStep& step) override { Report(step, BatchItemStatus::Begin); }
    void OnStepCompleted(loading::QueueStep& step) override { Report(step, BatchItemStatus::Complete); }

    void Report(loading::QueueStep& step, BatchItemStatus status) const {
        OnUpdateStatus(LevelId, static_cast<IBatchDownloadItem&>(step).ItemType(), status);
    }
};

/// Unpacks the item, unless it is unpacked and no newer package waits.
class BatchUnZipItem : public IBatchDownloadItem {
public:
    BatchUnZipItem(std::shared_ptr<ResInfo> res, bool canSkin, std::string zipFilePath, std::string itemPath)
        : IBatchDownloadItem(BatchItemType::UnZip, std::move(res), canSkin),
          zipFilePath(std::move(zipFilePath)),
          itemPath(std::move(itemPath)) {}

    void Begin() override { Unpack(zipFilePath, itemPath); }

private:
    std::string zipFilePath;
    std::string itemPath;
};

/// Checks that one file is there. `itemName` is what its failure calls the file.
class BatchFileExistItem : public IBatchDownloadItem {
public:
    BatchFileExistItem(std::shared_ptr<ResInfo> res, bool canSkin, std::string checkFile, std::string itemName)
        : IBatchDownloadItem(BatchItemType::FileExist, std::move(res), canSkin),
          checkFile(std::move(checkFile)),
          itemName(std::move(itemName)) {}

    void Begin() override { files::IsFile(checkFile) ? Complete() : FailAsIncomplete("未找到" + itemName, checkFile); }

private:
    std::string checkFile;
    std::string itemName;
};

}  // namespace pomari::packages
