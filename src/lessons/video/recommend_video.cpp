#include "lessons/video/recommend_video.h"

#include "engine/core/log.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"
#include "engine/storage/files.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "lessons/drivers/math_scene_helper.h"
#include "loading/items/load_video_scene_ctrl.h"
#include "loading/loading_ctrl.h"
#include "loading/messenger.h"
#include "promotion/app_recommend_helper.h"
#include "shell/game_manager.h"
#include "toolkit/audio_helper.h"

namespace pomari::lessons {
namespace {

using loading::LoadingCtrl;
using loading::Messenger;
using loading::MsgConst;
using promotion::AppRecommendHelper;
using shell::GameManager;

const Registration<RecommendVideo, SceneScript> kRegistration("RecommendVideo");

constexpr float kControlsSeconds = 5;
constexpr float kOfferGrowSeconds = 0.5f;

struct Subject {
    const char* closingVideo = nullptr;
    /// A banner or toolbar takes the place of this scene's buttons.
    bool hasStrip = false;
    void (*showStrip)() = nullptr;
    void (*hideStrip)() = nullptr;
    /// Hears the name of each video that is taken.
    void (*noteVideo)(const std::string&) = nullptr;
};

void NoteChineseVideo(const std::string& name) {
    if (name.starts_with("lesson")) ChineseSceneHelper::SetLevelBannerStatus(LevelBannerStatus::Lesson);
}

/// In the order of `AppRecommendType`.
constexpr std::array<Subject, promotion::kAppRecommendTypeCount> kSubjects{{
    {"trailer.mp4"},
    {"scene_4.mp4"},
    {"end.mp4", true, &MathSceneHelper::ShowLevelTool, &MathSceneHelper::HideLevelTool},
    {"end.mp4", true, &ChineseSceneHelper::AddLevelBanner, &ChineseSceneHelper::HideLevelBanner, &NoteChineseVideo},
    {},
}};

const Subject& CurrentSubject() { return kSubjects.at(static_cast<size_t>(AppRecommendHelper::appType)); }

void LiftCover() {
    GameManager::Instance()->HideLoading();
    Messenger<>::Broadcast(MsgConst::LoadSceneComplete);
}

}  // namespace

void RecommendVideo::Describe(Type<RecommendVideo>& type) {
    type.Field("videoPlayer", &RecommendVideo::videoPlayer)
        .Field("btnPlay", &RecommendVideo::btnPlay)
        .Field("btnSkin", &RecommendVideo::btnSkin)
        .Field("btnDownload", &RecommendVideo::btnDownload)
        .Field("audioEffect", &RecommendVideo::audioEffect)
        .Field("spritePlay", &RecommendVideo::spritePlay)
        .Field("spritePause", &RecommendVideo::spritePause)
        .Method("ClickSkin", &RecommendVideo::ClickSkin)
        .Method("ClickPlay", &RecommendVideo::ClickPlay)
        .Method("ClickDownload", &RecommendVideo::ClickDownload);
}

void RecommendVideo::OnStart() {
    GameManager::EnsureExists();
    if (CurrentSubject().showStrip) CurrentSubject().showStrip();
    CheckButtonSkin();

    videoPlayer->onFirstFrame.Add({this, &RecommendVideo::OnFirstFrame});
    videoPlayer->onFinished.Add({this, &RecommendVideo::FinishPlay});
    videoPlayer->onError.Add({this, [this](const std::string& /*reason*/) { PlayNextVideo(); }});
    Messenger<>::AddListener(MsgConst::PauseVideo, {this, &RecommendVideo::PauseVideo});
    Messenger<>::AddListener(MsgConst::ResetVideo, {this, &RecommendVideo::ResetVideo});

    item = LoadingCtrl::getInstance().GetCurrent();
    if (const auto videos = std::dynamic_pointer_cast<loading::LoadVideoSceneCtrl>(item)) {
        videoList = videos->VideoList;
        videoNameList = videos->VideoNameList;
    }
    PlayNextVideo();
}

void RecommendVideo::OnFrame() {
    if (pointer::WasPressed() && !HasLeft() && !HitTest().InterfaceAt(pointer::Position())) CheckFullScreen();
}

void RecommendVideo::ClickSkin() {
    videoPlayer->Pause();
    PlayNextVideo();
}

void RecommendVideo::ClickPlay() { videoPlayer->IsPlaying() ? PauseVideo() : ResetVideo(); }

void RecommendVideo::ClickDownload() {
    log::Info("ClickDownload");
    btnDownload->SetActive(false);
    fullScreen = false;
    SetFullScreen();
    pendingHide.Stop();
    AppRecommendHelper::GoToApp(AppRecommendHelper::appType);
}

void RecommendVideo::PauseVideo() {
    log::Info("PauseVideo");
    videoPlayer->Pause();
    ShowPlayState();
}

void RecommendVideo::ResetVideo() {
    videoPlayer->Play();
    ShowPlayState();
}

void RecommendVideo::FinishPlay() {
    log::Info("播放完成");
    PlayNextVideo();
}

void RecommendVideo::PlayNextVideo() {
    if (isOver || HasLeft()) return;
    const Subject& subject = CurrentSubject();
    while (videoIndex < videoList.size()) {
        if (subject.noteVideo) subject.noteVideo(videoNameList.at(videoIndex));
        const std::string& path = videoList[videoIndex++];
        isEndVideo = subject.closingVideo && path.find(subject.closingVideo) != std::string::npos;
        CheckButtonSkin();
        if (!files::IsFile(path)) continue;
        videoPlayer->Open(path);
        return ShowPlayState();
    }
    isOver = true;
    videoPlayer->Stop();
    isEndVideo ? OfferApp() : Leave();
}

void RecommendVideo::OnFirstFrame() {
    log::Info("PlayFirstFrameCallback");
    if (HasLeft()) return;
    LiftCover();
    HideControlsLater();
}

void RecommendVideo::OfferApp() {
    // There may have been no first frame to do it.
    LiftCover();
    btnDownload->SetActive(true);
    toolkit::AudioHelper::PlayAudio(audioEffect, "levelover_download");
    tween::ScaleTo(*btnDownload, Vec3(1), {.time = kOfferGrowSeconds});
}

void RecommendVideo::Leave() {
    // With an empty queue, `GoLoading` would run this scene's item again.
    LoadingCtrl& queue = LoadingCtrl::getInstance();
    queue.HaveScene() ? queue.GoLoading() : queue.GoBack();
}

bool RecommendVideo::HasLeft() const { return LoadingCtrl::getInstance().GetCurrent() != item; }

void RecommendVideo::CheckButtonSkin() {
    const Subject& subject = CurrentSubject();
    const bool areShown = !subject.hasStrip && !isEndVideo;
    ShowButtons(areShown);
    if (areShown && fullScreen) {
        // A new entry brings the controls back after they hid themselves: all of them, and the flag with them, so
        // that the next tap on the video hides them.
        fullScreen = false;
        GameManager::Instance()->ShowBtnBack();
    }
    if (subject.hasStrip) GameManager::Instance()->HideBtnBack();
    if (!isEndVideo) return;
    canSetFullScreen = false;
    if (subject.hideStrip) subject.hideStrip();
    GameManager::Instance()->ShowBtnBack(item->ActionBack, nullptr, true);
}

void RecommendVideo::CheckFullScreen() {
    fullScreen = !fullScreen;
    SetFullScreen();
}

void RecommendVideo::SetFullScreen() {
    if (!fullScreen) {
        if (canSetFullScreen) HideControlsLater();
        GameManager::Instance()->ShowBtnBack();
        CheckButtonSkin();
    } else if (canSetFullScreen) {
        pendingHide.Stop();
        ShowButtons(false);
        GameManager::Instance()->HideBtnBack();
    }
}

void RecommendVideo::HideControlsLater() {
    // One hide at a time, counted from the latest first frame or show: an older one would cut this one's time short.
    pendingHide.Stop();
    pendingHide = After(kControlsSeconds, {this, &RecommendVideo::SetFullScreenInvoke});
}

void RecommendVideo::SetFullScreenInvoke() {
    fullScreen = true;
    SetFullScreen();
}

void RecommendVideo::ShowButtons(bool isShown) {
    btnPlay->SetActive(isShown);
    btnSkin->SetActive(isShown);
}

void RecommendVideo::ShowPlayState() {
    btnPlay->Get<Image>()->sprite = videoPlayer->IsPlaying() ? spritePause : spritePlay;
}

}  // namespace pomari::lessons
