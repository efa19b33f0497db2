/*
 * Runs a carousel of four islands with a guide who walks in and presents each one. Arrows and
 * swipes both set pageIndex and start PlayZuv, which sees the guide off, scrolls, walks him in
 * again, plays the introduction and wakes the island. One timer, fed by OnFrame, both releases the
 * tap lock and brings up the finger hint after a quiet spell. NoteInteraction resets it and ends a
 * running hint.
 */
#include "promotion/more_app_script.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "promotion/app_recommend_helper.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"
#include "toolkit/audio_helper.h"
#include "toolkit/tween_util.h"

namespace pomari::promotion {
namespace {

using shell::UserDefaultKeyMoreApp;
using toolkit::AudioHelper;
using toolkit::TweenUtil;

const Registration<MoreAppScript, shell::AndroidBridgeBehaviour> kRegistration("MoreAppScript");

struct Page {
    std::string_view tag;
    const char* introduction;
    float markerX;
    /// Its island never settles after waking.
    bool staysLively;
};

// The order is binding: pageIndex also picks the island, the label and the scroll page, so a new
// entry needs its partner in each of those.
constexpr Page kPages[] = {
    {"ABC", "Main/spell/new_abc", -178, false},
    {"pingying", "Main/spell/new_py", -57, true},
    {"chinese", "Main/spell/new_chinese", 62, false},
    {"siwei", "Main/spell/new_sw", 178, false},
};
constexpr int kLastPage = std::size(kPages) - 1;

constexpr int kCurrentLabelSize = 36;
constexpr int kOtherLabelSize = 30;
constexpr Color kCurrentLabelColor{1, 1, 1, 1};
constexpr Color kOtherLabelColor{0, 0, 0, 0.2f};

// These are names of animations, handed to Play and PlayRound. The same text means different
// things for the guide, the islands and the finger.
constexpr const char* kZuvStand = "1";
constexpr const char* kZuvGreet = "2";
constexpr const char* kZuvPresent = "3";
constexpr const char* kZuvWalk = "4";
constexpr const char* kIslandWait = "1";
constexpr const char* kIslandWake = "2";
constexpr const char* kIslandAwake = "3";
constexpr const char* kFingerSwipe = "1";
constexpr const char* kFingerTap = "2";
constexpr int kFingerTaps = 3;

constexpr Vec3 kZuvEntry{-10, -1, 0};
constexpr Vec3 kZuvPlace{-2.8f, -2, 0};
constexpr Vec3 kZuvExit{8, -8, 0};
constexpr float kWalkInSeconds = 1;
constexpr float kWalkOutSeconds = 1.2f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kStandSeconds = 0.3f;

constexpr float kFirstHintDelay = 1;
constexpr float kIdleSeconds = 10;
constexpr float kTapLockSeconds = 1.5f;

}  // namespace

void MoreAppScript::Describe(Type<MoreAppScript>& type) {
    type.Field("scrollView", &MoreAppScript::scrollView)
        .Field("zuvAnim", &MoreAppScript::zuvAnim)
        .Field("isLandAnims", &MoreAppScript::isLandAnims)
        .Field("toLeft", &MoreAppScript::toLeft)
        .Field("toRight", &MoreAppScript::toRight)
        .Field("progressPoint", &MoreAppScript::progressPoint)
        .Field("texts", &MoreAppScript::texts)
        .Field("audioDub", &MoreAppScript::audioDub)
        .Field("audioDubZuv", &MoreAppScript::audioDubZuv)
        .Field("finger", &MoreAppScript::finger)
        .Field("tipsDialog", &MoreAppScript::tipsDialog)
        .Method("OnClickBtn", &MoreAppScript::OnClickBtn)
        .Method("ClickTrial", &MoreAppScript::ClickTrial)
        .Method("GoBack", &MoreAppScript::GoBack)
        .Method("SpellGoOtherApp", &MoreAppScript::SpellGoOtherApp)
        .Method("CloseTipsDialog", &MoreAppScript::CloseTipsDialog)
        .Method("InstallApp", &MoreAppScript::InstallApp)
        .Method("GoChineseApp", &MoreAppScript::GoChineseApp)
        .Method("OpenKefuService", &MoreAppScript::OpenKefuService)
        .Method("CloseKefuService", &MoreAppScript::CloseKefuService);
}

void MoreAppScript::OnStart() {
    shell::GameManager::EnsureExists();
    const int userPageIndex = Preferences::GetInt(UserDefaultKeyMoreApp::MainNewScenePageIndex, 1);
    // The stored page counts from 1 and the index from 0: a stored 3 gives 2, while 0 gives 0 and
    // 9 gives 3.
    pageIndex = std::clamp(userPageIndex, 1, kLastPage + 1) - 1;
    scrollView->Init();
    scrollView->scrollToPage(pageIndex);
    // Added after the first jump, so that setting the opening page cannot be taken for a swipe.
    scrollView->SetPagechangeListener({this, &MoreAppScript::OnSwipe});
    SetProgress();
    StartWalk(StartMove());
    // The exchange marks the greeting as given, so a later visit that finds 1 starts no hint here.
    if (std::exchange(UserDefaultKeyMoreApp::MainNewSayHi, 1) == 0) StartHint(kFirstHintDelay);
}

void MoreAppScript::OnFrame() {
    timer += game_time::Delta();
    // A fallback for taps that nothing else releases; the timer was set to zero by the tap itself,
    // so the lock lasts at most about 1.5 seconds.
    if (timer > kTapLockSeconds) isClick = false;
    if (timer > kIdleSeconds) {
        timer = 0;
        StartHint(0);
    }
}

// On the first page the marker stands at -178, the first label is large and white, and the left
// arrow is hidden. The last page hides the right one.
void MoreAppScript::SetProgress() {
    progressPoint->SetLocalPosition({kPages[pageIndex].markerX, 0, 0});
    for (int page = 0; page < std::ssize(texts); ++page) {
        texts[page]->fontSize = page == pageIndex ? kCurrentLabelSize : kOtherLabelSize;
        texts[page]->color = page == pageIndex ? kCurrentLabelColor : kOtherLabelColor;
    }
    toLeft->SetActive(pageIndex > 0);
    toRight->SetActive(pageIndex < kLastPage);
}

void MoreAppScript::StartWalk(Routine routine) {
    // A swipe may come in the middle of a walk, and two walks would pull at one guide.
    walk.Stop();
    walk = StartRoutine(std::move(routine));
}

// The opening differs from PlayZuv in having no farewell, no scrolling and no spoken introduction.
Routine MoreAppScript::StartMove() {
    co_await WalkIn();
    co_await WakeIsland();
}

// Expects pageIndex to name the new page already, since the labels, the island and the
// introduction are all taken from it.
Routine MoreAppScript::PlayZuv() {
    SetProgress();
    TweenUtil::MoveTo(zuvAnim->Owner(), Owner(), kZuvExit, kWalkOutSeconds);
    // The new island is put into its waiting pose before it scrolls into view, so that it can be
    // woken afterwards.
    isLandAnims.at(pageIndex)->Play(kIslandWait, Armature::kLoop);
    zuvAnim->Play(kZuvStand, Armature::kLoop);
    // The walk out is set to 1.2 seconds, but the page turns after 0.5, and WalkIn then puts the
    // guide back at the entry.
    co_await Seconds(kLeaveSeconds);

    scrollView->scrollToPage(pageIndex);
    co_await WalkIn();
    timer = 0;
    // Arrows work again only from here, once the guide has arrived and greeted.
    isScrolling = false;
    AudioHelper::PlayAudio(audioDub, kPages[pageIndex].introduction);
    co_await WakeIsland();
}

Routine MoreAppScript::WalkIn() {
    zuvAnim->Owner().SetPosition(kZuvEntry);
    TweenUtil::MoveTo(zuvAnim->Owner(), Owner(), kZuvPlace, kWalkInSeconds);
    // The round of walking plays while the guide is being moved; he then stands for 0.3 seconds,
    // greets once and goes on presenting until something else is played.
    co_await zuvAnim->PlayRound(kZuvWalk, 1);
    zuvAnim->Play(kZuvStand, Armature::kLoop);
    co_await Seconds(kStandSeconds);
    co_await zuvAnim->PlayRound(kZuvGreet, 1);
    zuvAnim->Play(kZuvPresent, Armature::kLoop);
}

Routine MoreAppScript::WakeIsland() {
    const Handle<Armature> island = isLandAnims.at(pageIndex);
    // The lively island keeps looping its waking animation, so there is no end to wait for and the
    // routine finishes at once.
    if (kPages[pageIndex].staysLively) co_return island->Play(kIslandWake, Armature::kLoop);
    co_await island->PlayRound(kIslandWake, 1);
    island->Play(kIslandAwake, Armature::kLoop);
}

void MoreAppScript::StartHint(float waits) {
    // No hint may start over an open dialog or customer service; the timer simply runs on to the
    // next try.
    if (!tipsDialog->IsActive() && !isOpenKefuService) hint = StartRoutine(PlayFingerAndAudio(waits));
}

Routine MoreAppScript::PlayFingerAndAudio(float waits) {
    co_await Seconds(waits);
    finger->Owner().SetActive(true);
    AudioHelper::PlayAudio(audioDubZuv, "Main/new_hi");
    co_await finger->PlayRound(kFingerSwipe);
    co_await finger->PlayRound(kFingerTap, kFingerTaps);
    finger->Owner().SetActive(false);
    // The quiet spell counts from the end of the hint, not from its start.
    timer = 0;
}

void MoreAppScript::NoteInteraction() {
    timer = 0;
    // Stopping the routine skips its last lines, so the finger and the voice have to be put away
    // here.
    hint.Stop();
    finger->Owner().SetActive(false);
    audioDubZuv->Stop();
}

void MoreAppScript::OnClickBtn(const std::string& tag) {
    // Takes the lock and reads its old state in one step, so a second tap is dropped until
    // HandleTag, OnSwipe or the timer releases it.
    if (std::exchange(isClick, true)) return;
    scrollView->Get<ScrollView>()->horizontal = true;
    NoteInteraction();
    AudioHelper::PlayAudio(*this, audioDub, "Main/ui_click", {this, [this, tag] { HandleTag(tag); }});
}

void MoreAppScript::HandleTag(const std::string& tag) {
    if (tag == "left" || tag == "right") {
        // Arrows give up the lock at once, as isScrolling already holds back further steps.
        isClick = false;
        TurnPage(tag == "left" ? -1 : 1);
    } else if (std::ranges::count(kPages, tag, &Page::tag) > 0) {
        SpellGoOtherApp();
    }
}

void MoreAppScript::TurnPage(int step) {
    const int page = std::clamp(pageIndex + step, 0, kLastPage);
    // At the first page a step of -1 is clamped to 0, which equals pageIndex, so nothing moves and
    // the guide is not sent off for nothing.
    if (isScrolling || page == pageIndex) return;
    isScrolling = true;
    pageIndex = page;
    scrollView->scrollToPage(pageIndex);
    StartWalk(PlayZuv());
}

// Unlike an arrow, a swipe is accepted during a page turn; StartWalk ends the running walk and
// begins one for the new page.
void MoreAppScript::OnSwipe(int page) {
    NoteInteraction();
    pageIndex = std::clamp(page, 0, kLastPage);
    StartWalk(PlayZuv());
    isClick = false;
}

void MoreAppScript::ClickTrial() { Scene::Load("AppRecommend"); }

void MoreAppScript::GoBack() {
    AppRecommendHelper::LevelId = 0;
    // Taken out as it is read, so that a return scene serves one visit only. With none set,
    // SchoolScene is loaded.
    const std::string backScene = std::exchange(AppRecommendHelper::BackScene, {});
    Scene::Load(backScene.empty() ? "SchoolScene" : backScene);
}

void MoreAppScript::InstallApp() {
    GoChineseApp();
    CloseTipsDialog();
}

void MoreAppScript::GoChineseApp() { AppRecommendHelper::GoToApp(AppRecommendType::Chinese); }

void MoreAppScript::OpenKefuService() {
    CloseTipsDialog();
    if (!Host::Current()) return;
    // Set only when there is a host to show the service, because while it is set StartHint plays
    // nothing.
    isOpenKefuService = true;
    InvokeAndroidMethod("showCustomerService", "MoreAppScene", false);
}

}  // namespace pomari::promotion
