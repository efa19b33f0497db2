#pragma once

#include "loading/step_queue.h"
#include "packages/download_status.h"
#include "packages/package_files.h"

namespace pomari::packages {

enum class QueueItemType { Download, UnZip, LoadRes, FileExist };

/// A queue step that works on one package's record, and saves its catalogue after each change.
template <class Info>
class PackageStep : public loading::QueueStep {
public:
    QueueItemType ItemType() const { return itemType; }
    void SaveConfig() const { ActionSaveConfig(); }

    std::shared_ptr<Info> resInfo;
    Action ActionSaveConfig;
    /// Shows no dialog.
    bool IsBackground = false;

protected:
    PackageStep(QueueItemType itemType, std::shared_ptr<Info> res, bool canSkin, Action save = {})
        : QueueStep(canSkin), resInfo(std::move(res)), ActionSaveConfig(std::move(save)), itemType(itemType) {}

    /// Ends the step when the folder holds the package, or cannot.
    void Unpack(std::string zipPath, std::string folder) {
        package_files::Unpack(resInfo, std::move(zipPath), std::move(folder), ActionSaveConfig,
                              {this, &PackageStep::OnUnpacked});
    }

    /// Fails the step because the unpacked package lacks a file, and has it downloaded and unpacked anew.
    void FailAsIncomplete(std::string message, std::string_view missingPath) {
        package_files::LogFailure(*resInfo, std::string(missingPath) + " is missing");
        resInfo->DownloadStatus = DownloadStatus::WaitDownload;
        resInfo->IsUnZiped = false;
        SaveConfig();
        Fail(std::move(message));
    }

private:
    void OnUnpacked(const std::string& failure, bool isDiskFull) {
        if (isDiskFull) canSkinException = false;
        failure.empty() ? Complete() : Fail(failure);
    }

    QueueItemType itemType;
};

}  // namespace pomari::packages
