/*
 * Takes one package from permission to a verified file. Begin checks the record and the
 * permission, StartTransfer opens the transfer and listens to it, and its completion starts
 * Verify, which reports to OnVerified. A stall closes the transfer and runs Begin again a frame
 * later. isDownloading marks a transfer that this step still has to close, and isStopped keeps
 * late answers from opening a new one.
 */
#include "packages/batch_download_item.h"

#include "engine/core/format.h"
#include "loading/messenger.h"
#include "packages/downlaod_file.h"
#include "packages/download_helper.h"
#include "packages/file_util.h"
#include "shell/game_manager.h"

namespace pomari::packages {

BatchDownloadItem::BatchDownloadItem(std::shared_ptr<ResInfo> res, bool canSkin)
    : IBatchDownloadItem(BatchItemType::Download, std::move(res), canSkin) {
    loading::Messenger<std::string, int>::AddListener(loading::MsgConst::ReloadDownload,
                                                      {this, &BatchDownloadItem::OnStall});
}

void BatchDownloadItem::Begin() {
    if (resInfo->DownloadStatus == DownloadStatus::DownloadComplete) return Complete();
    if (resInfo->LevelFile.empty()) return Fail("下载地址为空");
    // True means go now. False in the foreground leaves the step waiting for one of the two
    // callbacks.
    if (DownloadHelper::CheckPermissions({this, &BatchDownloadItem::OnGateAnswer}, {this, &BatchDownloadItem::Fail},
                                         IsBackground)) {
        StartTransfer();
    } else if (IsBackground) {
        // Nobody was asked or told, so no answer will come.
        Fail("");
    }
}

void BatchDownloadItem::Stop() {
    isStopped = true;
    CloseTransfer();
}

void BatchDownloadItem::OnGateAnswer(bool passed) { passed ? StartTransfer() : Fail("4G使用未通过家长验证"); }

void BatchDownloadItem::StartTransfer() {
    // The answer to the permission question can arrive after Stop.
    if (isStopped) return;
    std::string failure;
    // Copied, so that CloseTransfer finds this transfer even if the record's LevelFile has changed
    // since.
    url = resInfo->LevelFile;
    transfer = DownloadHelper::TryStart(url, resInfo->SavePath, failure);
    if (!transfer) {
        if (failure == FileUtil::kDiskFullMessage) canSkinException = false;
        return Fail(failure);
    }
    isDownloading = true;
    resInfo->DownloadStatus = DownloadStatus::Downloading;
    // The handler puts these into its events and its stall broadcast, where OnStall compares them
    // with the record.
    transfer->ModuleName = resInfo->ModuleName;
    transfer->ItemId = resInfo->LevelId;
    transfer->Identify = Identify;

    using Text = const std::string&;
    transfer->RegisteProgressIdentify(ActionProgress);
    transfer->RegisteErrorIdentify({this, [this](Text, int, Text, Text message) {
                                        // Cleared first: the handler has already left the list,
                                        // and a later CloseTransfer must not close a newer
                                        // transfer of the same URL.
                                        isDownloading = false;
                                        Fail("下载失败，" + message);
                                    }});
    transfer->RegisteCompleteIdentify({this, [this](Text, int, Text, Text) {
                                           isDownloading = false;
                                           // The game manager owns the routine, so dropping this
                                           // step does not cut the verification short.
                                           shell::GameManager::EnsureExists().StartRoutine(Verify(
                                               resInfo, ActionSaveConfig, {this, &BatchDownloadItem::OnVerified}));
                                       }});
}

void BatchDownloadItem::CloseTransfer() {
    // The exchange makes a second call do nothing. _Instance would create a missing game manager,
    // so Instance is asked first, as the destructor may run during shutdown.
    if (std::exchange(isDownloading, false) && transfer && shell::GameManager::Instance())
        DownlaodFile::_Instance().StopDownload(url);
}

void BatchDownloadItem::OnStall(const std::string& module, int itemId) {
    if (isDownloading && module == resInfo->ModuleName && itemId == resInfo->LevelId) routines::Start(*this, Restart());
}

Routine BatchDownloadItem::Restart() {
    // Closed first, because a URL that is still listed is refused. The temporary file stays, so
    // the new transfer resumes from it.
    CloseTransfer();
    co_await NextFrame();
    if (!isStopped) Begin();
}

// Not a method, so that the outcome is saved even when the step has been dropped by then.
Routine BatchDownloadItem::Verify(std::shared_ptr<ResInfo> record, Action save, Callback<void(bool)> report) {
    const bool isWhole = co_await package_files::Verify(record, record->SavePath);
    // Saved whatever the result, and before the report.
    save();
    report(isWhole);
}

void BatchDownloadItem::OnVerified(bool isWhole) {
    isWhole ? Complete() : Fail(Format("文件完整性校验失败，{}_{}", resInfo->GetItemName(), resInfo->LevelId));
}

}  // namespace pomari::packages
