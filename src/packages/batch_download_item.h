#pragma once

#include "packages/batch_download_queue.h"
#include "packages/download_handler.h"

namespace pomari::packages {

/// Downloads a module's package to the record's `SavePath` and verifies it. A transfer that stalls is started again.
class BatchDownloadItem : public IBatchDownloadItem {
public:
    BatchDownloadItem(std::shared_ptr<ResInfo> res, bool canSkin);
    ~BatchDownloadItem() override { CloseTransfer(); }

    void Begin() override;
    void Stop() override;

    /// With the module, the item id, `Identify`, the progress, the bytes on disk and the total.
    _DownloadHandler::Listener<const std::string&, float, int64_t, int64_t> ActionProgress;
    std::string Identify;

private:
    void OnGateAnswer(bool passed);
    void StartTransfer();
    void CloseTransfer();
    void OnStall(const std::string& module, int itemId);
    Routine Restart();
    static Routine Verify(std::shared_ptr<ResInfo> record, Action save, Callback<void(bool)> report);
    void OnVerified(bool isWhole);

    Handle<_DownloadHandler> transfer;
    std::string url;  ///< What the transfer was started with.
    bool isDownloading = false;
    bool isStopped = false;
};

}  // namespace pomari::packages
