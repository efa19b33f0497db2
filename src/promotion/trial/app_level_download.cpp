/*
 * Runs one lesson through a queue of steps: download the package, unpack it, check that the first
 * scene is there. The queue reports back through the handlers set in OnCreate, which move the
 * progress bar, start the lesson or offer a retry. isClicking is held from the start of a run
 * until OfferRetry, so a second click cannot queue the steps twice.
 */
#include "promotion/trial/app_level_download.h"

#include "packages/batch_download_item.h"
#include "packages/recommend_res_service.h"
#include "promotion/app_recommend_helper.h"
#include "server/app_const.h"
#include "shell/game_manager.h"

namespace pomari::promotion {
namespace {

using packages::DownloadStatus;
using packages::RecommendResService;

const Registration<AppLevelDownload, SceneScript> kRegistration("AppLevelDownload");

constexpr double kMegabyte = 1'000'000;

std::string FirstScenePath(int levelId) {
    return RecommendResService::getInstance().GetAssetBundleFilePath(levelId, "scene_1");
}

}  // namespace

void AppLevelDownload::Describe(Type<AppLevelDownload>& type) {
    type.Field("imgProgress", &AppLevelDownload::imgProgress)
        .Field("textProgress", &AppLevelDownload::textProgress)
        .Field("btnRetry", &AppLevelDownload::btnRetry)
        .Method("ClickBegin", &AppLevelDownload::ClickBegin)
        .Method("ClickBack", &AppLevelDownload::ClickBack);
}

bool AppLevelDownload::IsReady(const packages::ResInfo& record) {
    // The flags alone are not enough: a record can say complete and unpacked while the scene file
    // is gone from the disk.
    return record.DownloadStatus == DownloadStatus::DownloadComplete && record.IsUnZiped && !record.UpdateLevel &&
           files::IsFile(FirstScenePath(record.LevelId));
}

void AppLevelDownload::OnCreate() {
    // The lesson is read from shared state once, so AppRecommendHelper::LevelId must be set before
    // this object is created. Later changes to it do not affect this download.
    levelQueue.LevelId = levelId = AppRecommendHelper::LevelId;
    levelQueue.OnQueueComplete = {this, &AppLevelDownload::OnComplete};
    levelQueue.OnQueueQuit = {this, &AppLevelDownload::OnFailure};
    levelQueue.OnUpdateStatus = {this, &AppLevelDownload::OnStatus};
}

void AppLevelDownload::ClickBegin() {
    RecommendResService& catalogue = RecommendResService::getInstance();
    const auto record = catalogue.GetResInfo(levelId);
    // An unknown lesson returns before the lock is taken, so nothing is left to undo.
    if (isClicking || !record) return;
    isClicking = true;
    btnRetry->SetActive(false);

    const std::string zipPath = catalogue.GetDownloadSavePath(record->LevelFile);
    // A retry after a failed unpacking finds the package already complete and goes straight on to
    // the unpack step, which reads the same zipPath the download was saved to.
    if (record->DownloadStatus != DownloadStatus::DownloadComplete) {
        record->SavePath = zipPath;
        const auto download = std::make_shared<packages::BatchDownloadItem>(record, false);
        download->ActionProgress = {this, &AppLevelDownload::OnProgress};
        download->Identify = catalogue.ModuleName;
        AddStep(download);
    }
    AddStep(std::make_shared<packages::BatchUnZipItem>(record, false, zipPath, catalogue.GetItemPath(levelId)));
    AddStep(std::make_shared<packages::BatchFileExistItem>(record, false, FirstScenePath(levelId), "关卡资源"));
    levelQueue.Start();
}

void AppLevelDownload::AddStep(std::shared_ptr<packages::IBatchDownloadItem> step) {
    // Every step gets the means to write the catalogue's records to its configuration, so that
    // progress such as a finished download can be kept. It must be set before the step is moved
    // into the queue.
    step->ActionSaveConfig = [] { RecommendResService::getInstance().SaveConfig(); };
    levelQueue.AddItem(std::move(step));
}

void AppLevelDownload::ClickBack() {
    // The queue is a member with handlers into this object, so it is stopped before the object
    // goes.
    levelQueue.Stop();
    Owner().Destroy();
}

void AppLevelDownload::OnStatus(int /*id*/, packages::BatchItemType step, packages::BatchItemStatus status) {
    if (step == packages::BatchItemType::Download && status == packages::BatchItemStatus::Begin)
        textProgress->text.clear();
}

void AppLevelDownload::OnProgress(const std::string& module, int itemId, const std::string& /*identify*/,
                                  float progress, int64_t bytes, int64_t total) {
    // Reports for another module or lesson must not move this bar.
    if (module != RecommendResService::getInstance().ModuleName || itemId != levelId) return;
    imgProgress->fillAmount = progress;
    // Megabytes are decimal: 12,345,678 of 50,000,000 bytes show as 12.3/50.0MB.
    textProgress->text = Format("下载：{:.1f}/{:.1f}MB", bytes / kMegabyte, total / kMegabyte);
}

void AppLevelDownload::OnComplete(int /*id*/) {
    log::Info("SetDownloadComplete");
    RecommendResService::getInstance().SetDownloadCount(-1);
    imgProgress->fillAmount = 1;
    AppRecommendHelper::LoadFirstScene();
}

// An empty message shows no alert, but the retry is offered all the same. It is put off with After
// so that the button appears only once the queue's own callback has returned.
void AppLevelDownload::OnFailure(int /*id*/, const std::string& message) {
    log::Info("OnQueueQuit msg={}", message);
    shell::GameManager& manager = shell::GameManager::EnsureExists();
    if (message == server::AppConst::NoNetworkAlertMsg) {
        manager.ShowNetworkAlert(message);
    } else if (!message.empty()) {
        manager.ShowMsg(message);
    }
    After(0, {this, &AppLevelDownload::OfferRetry});
}

void AppLevelDownload::OfferRetry() {
    log::Info("SetDownloadError");
    RecommendResService::getInstance().SetDownloadCount(-1);
    // Without this release ClickBegin would return at once and the retry button would do nothing.
    isClicking = false;
    btnRetry->SetActive(true);
}

}  // namespace pomari::promotion
