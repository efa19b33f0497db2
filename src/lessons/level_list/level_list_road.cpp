// The level list's part in taking a tapped level from the server onto the screen.

#include "engine/core/calendar.h"
#include "engine/core/dispatcher.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "lessons/level_list/level_list_behaviour.h"
#include "lessons/level_scene_helper.h"
#include "loading/loading_ctrl.h"
#include "loading/loading_type.h"
#include "packages/downloader.h"
#include "packages/level_res_service.h"
#include "packages/path_helper.h"
#include "server/level_service.h"
#include "server/membership.h"
#include "server/task_dal.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"
#include "toolkit/tween_util.h"

namespace pomari::lessons {
namespace {

using packages::Downloader;
using packages::DownloadStatus;
using packages::LevelResService;
using shell::GameManager;
using shell::UserDefaultKey;

// The one token OnTweenComplete accepts. MoveZuv gives it to the tween, and OnQueueComplete passes
// it directly when there is no item to walk to.
constexpr const char* kArrived = "CompleteMoveZuv";
constexpr const char* kWalkAnimation = "11";
constexpr float kWalkSpeed = 5;
/// How far to the left of an item the mascot stops.
constexpr float kStandOff = 2.06f;
/// What the loading screen shows before a level's first scene: the levels' load items keep the default cover.
const std::string kLevelCover = "Prefabs/Loading/" + ToString(loading::LoadingType::Loading1);

int GameIdOf(const std::string& identifier) { return ParseInt(identifier).value_or(0); }

// Both parameters are taken by value so that they live in the routine across the wait; references
// could point at something gone by the time Verify finishes.
Routine VerifyAndReport(LevelResService::Record record, Callback<void(const LevelResService::Record&, bool)> report) {
    report(record, co_await LevelResService::getInstance().Verify(record));
}

}  // namespace

void LevelListBehaviour::ListenToDownloads() {
    // Downloads outlive the screen; these callbacks go with it.
    Downloader& downloader = Downloader::getInstance();
    // The downloader has one slot per event, and assigning replaces the last listener. The queue's
    // events collect handlers, so calling this twice would handle each queue event twice.
    downloader.CompleteCallback = {this, &LevelListBehaviour::DownloadComplete};
    downloader.ProgressCallback = {this, &LevelListBehaviour::DownloadProgress};
    downloader.ErrorCallback = {this, &LevelListBehaviour::DownloadError};
    levelQueue.OnQueueComplete.Add({this, &LevelListBehaviour::OnQueueComplete});
    levelQueue.OnQueueQuit.Add({this, &LevelListBehaviour::OnQueueQuit});
}

void LevelListBehaviour::ActionClickItem(int /*levelId*/, int gameId) {
    // Ids are held here while a file is verified or a level is opened. A running download is not
    // held, so a second tap reaches BeginLevel and pauses it.
    if (clickList.contains(gameId)) return log::Info("ActionClickItem return");
    log::Info("ActionClickItem gameId={}", gameId);
    BeginLevel(gameId);
}

// Shared by the tap and by OnVerified. It picks the next step from the record's status, after
// making sure that both the level and its package are known; if one is not, the user may fetch
// again.
void LevelListBehaviour::BeginLevel(int gameId) {
    if (!server::LevelService::getInstance().GetInfo(gameId, categoryId)) {
        return AskToFetchAgain("未获取到关卡信息", {this, [this] {
                                                        RequestLevelList(true);
                                                        RequestLevelResList(true);
                                                    }});
    }
    const Record resInfo = LevelResService::getInstance().GetResInfo(gameId);
    if (!resInfo) {
        return AskToFetchAgain("未获取到资源信息", {this, [this] {
                                                        // The level itself was found above, so its list
                                                        // counts as done and CheckRequestComplete waits for
                                                        // the package list alone.
                                                        requestLevelComplete = true;
                                                        RequestLevelResList(true);
                                                    }});
    }
    switch (resInfo->DownloadStatus) {
        case DownloadStatus::Downloading: PauseDownload(resInfo); break;
        case DownloadStatus::WaitVerify: VerifyFile(resInfo); break;
        case DownloadStatus::DownloadComplete: PlayGame(resInfo); break;
        default: DownloadRes(resInfo); break;
    }
}

void LevelListBehaviour::AskToFetchAgain(const std::string& question, Action fetch) {
    GameManager::Instance()->ShowConfirmBox(question, std::move(fetch), {}, TextAlign::MiddleCenter, "重新获取",
                                            "取消");
}

void LevelListBehaviour::PauseDownload(const Record& resInfo) {
    Downloader::getInstance().Stop(resInfo);
    if (const auto item = ItemOf(resInfo->GameId)) {
        item->SetBtnStatusDownload();
        item->SetTitle();
    }
}

void LevelListBehaviour::DownloadRes(const Record& resInfo) {
    // Both refusals return before the count, the item or the record is touched, so there is
    // nothing to undo. On a carrier network the setting must be exactly 1.
    const Network network = application::Current().network;
    if (network == Network::None) return GameManager::Instance()->ShowMsg("无法下载资源，请检查网络是否正常！");
    if (network == Network::Carrier && Preferences::GetInt(UserDefaultKey::DownloadAllow4G) != 1) {
        return GameManager::Instance()->ShowMsg("当前设置为3G/4G网络不允许下载，您可以在家长中心更改设置");
    }
    // Before the start, which may report its failure at once.
    if (const auto item = ItemOf(resInfo->GameId)) {
        item->SetBtnStatusPause();
        item->SetStatusText("正在下载");
    }
    ++downloadNum;
    Guard([&] { packages::PathHelper::CreateLevelPath(resInfo->GameId); });
    // Set before Add, so that a status written by the downloader as it starts is not overwritten.
    resInfo->DownloadStatus = DownloadStatus::WaitDownload;
    Downloader::getInstance().Add(resInfo);
    Downloader::getInstance().StartDownload();
}

void LevelListBehaviour::DownloadProgress(const std::string& identifier, float progress) {
    if (const auto item = ItemOf(GameIdOf(identifier))) item->SetProgress(progress);
}

void LevelListBehaviour::DownloadComplete(const std::string& strGameId) {
    const auto item = ItemOf(GameIdOf(strGameId));
    // No item means that the level belongs to another subject or the list is not filled yet; the
    // file is then not verified here.
    if (!item) return;
    item->SetBtnStatusCompleteOff();
    VerifyFile(LevelResService::getInstance().GetResInfo(item->gameId));
}

void LevelListBehaviour::DownloadError(const std::string& identifier, const std::string& /*error*/) {
    if (const auto item = ItemOf(GameIdOf(identifier))) {
        item->SetBtnStatusDownloadError();
        item->SetTitle();
    }
}

void LevelListBehaviour::VerifyFile(const Record& resInfo) {
    clickList.insert(resInfo->GameId);
    if (const auto item = ItemOf(resInfo->GameId)) item->SetStatusText("正在文件效验");
    // On the overlay, so that the outcome is saved even when the child has left by then.
    GameManager::Instance()->StartRoutine(VerifyAndReport(resInfo, {this, &LevelListBehaviour::OnVerified}));
}

void LevelListBehaviour::OnVerified(const Record& resInfo, bool isCheckOk) {
    // Erased before BeginLevel, because PlayGame puts the id back while the level opens; the other
    // way round that mark would be lost.
    clickList.erase(resInfo->GameId);
    if (const auto item = ItemOf(resInfo->GameId); item && isCheckOk) {
        item->UpdateBtnStatus(resInfo);
        item->SetTitle();
    } else if (item) {
        item->SetBtnStatusDownloadError();
        item->SetStatusText("文件效验失败");
        item->SetProgress(0);
    }
    // With two downloads started, the first one verified leaves 1 and nothing opens, the second
    // leaves 0 and its level opens. The `<= 0` also opens a file verified without a download in
    // this visit, which takes the count from 0 to -1.
    if (isCheckOk && --downloadNum <= 0) BeginLevel(resInfo->GameId);
}

void LevelListBehaviour::PlayGame(const Record& gameResInfo) {
    // One level opens at a time. A second one returns before its id enters clickList, so it can be
    // tapped again; OnQueueQuit and OnTweenComplete lower the flag.
    if (std::exchange(playingGame, true)) return;
    clickList.insert(gameResInfo->GameId);
    if (const auto item = ItemOf(gameResInfo->GameId)) item->SetStatusText("正在文件初始化");
    loading::LoadingCtrl::getInstance().RemoveScene();

    // Set before Start, since both queue handlers read it to find the item. Unpacking is queued
    // ahead of the check for `scene_1`, which looks for what the unpacking leaves.
    levelQueue.GameId = gameResInfo->GameId;
    levelQueue.AddItem(std::make_shared<packages::UnZipResQueueItem>(gameResInfo, false));
    levelQueue.AddItem(std::make_shared<packages::FileExistQueueItem>(gameResInfo, false, "scene_1"));
    levelQueue.Start();
    StartRoutine(PrepareLoadingCover());
}

Routine LevelListBehaviour::PrepareLoadingCover() {
    // If the walk ends before the worker does, loadingCover may still be empty, and
    // OnTweenComplete then has nothing to hold.
    loadingCover = co_await RunOnWorker([] { return resources::Load<Template>(kLevelCover); });
}

void LevelListBehaviour::OnQueueComplete() {
    const auto item = ItemOf(levelQueue.GameId);
    if (!item) return OnTweenComplete(kArrived);
    item->SetStatusText("进入游戏中...");
    MoveZuv(item->LevelId);
}

// Lowers what PlayGame raised, so that the level can be tapped again; the id is erased even when
// no item shows it. An empty message is not shown.
void LevelListBehaviour::OnQueueQuit(const loading::MsgEventArgs& e) {
    playingGame = false;
    if (!e.Msg.empty()) GameManager::Instance()->ShowMsg(e.Msg, {}, TextAlign::MiddleLeft);
    if (const auto item = ItemOf(levelQueue.GameId)) {
        item->UpdateBtnStatus(LevelResService::getInstance().GetResInfo(item->gameId));
        item->SetTitle();
        item->SetProgress(0);
    }
    clickList.erase(levelQueue.GameId);
    log::Info("clickList.Remove 7");
}

void LevelListBehaviour::MoveZuv(int levelId) {
    // The target is a scene position read once, so the list must not scroll during the walk.
    scrollRect->SetEnabled(false);
    // The child index is the place less 1. For an item at x = 10 the mascot stops at 7.94.
    const float x = gameItems->ChildAt(levelId - 1)->Position().x - kStandOff;
    armatureZuv->Play(kWalkAnimation);
    toolkit::TweenUtil::MoveTo(zuv, Owner(), {x, 0, 0}, 0, kWalkSpeed, kArrived);
}

void LevelListBehaviour::OnTweenComplete(const std::string& param) {
    if (param != kArrived) return;
    playingGame = false;
    CompleteTask();
    LevelSceneHelper::GameId = levelQueue.GameId;
    LevelSceneHelper::LoadFirstScene();
    // Held until the loading screen, which the end of this frame opens, has made its cover: the assets keep only
    // what is in use.
    Scene::AtEndOfFrame(Unowned{[cover = std::exchange(loadingCover, nullptr)] {}});
    clickList.erase(levelQueue.GameId);
    log::Info("clickList.Remove 6");
}

void LevelListBehaviour::CompleteTask() {
    const int userId = server::Membership::Instance().UserId();
    const std::string key = Format("{}_{}", UserDefaultKey::CompleteTaskDay, userId);
    const int today = calendar::Now().dayOfYear;
    // A stored 32 ends the matter for this user on 1 February, the 32nd day. A user id of 0 or
    // below sends nothing.
    if (userId <= 0 || Preferences::GetInt(key) == today) return;
    // Only a confirmed completion is remembered, so a failed one is sent again with the next
    // level. `today` is copied in, so a reply after midnight still marks the day of the request.
    const auto remember = [key, today](bool completed) {
        if (completed) Preferences::SetInt(key, today);
    };
    GameManager::Instance()->StartRoutine(server::TaskDal::CompleteTask(Unowned{remember}));
}

}  // namespace pomari::lessons
