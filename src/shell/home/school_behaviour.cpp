/*
 * Runs a home screen on which a globe rests at quarter turns and the slot on top can be opened.
 * levelIndex names that slot, and the mascot's place, the picture, the spoken line and the stored
 * page are looked up from it. OnFrame turns the pointer into a press, a drag and a release; a
 * swipe or an arrow then goes through RotateEarth, whose tween ends in OnTweenComplete, where the
 * flags that block input are cleared. A press on the globe stops the running routines, and its
 * release starts the mascot's idle loop anew.
 */
#include "shell/home/school_behaviour.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/armature_factory.h"
#include "engine/storage/preferences.h"
#include "loading/package_scene_helper.h"
#include "packages/recommend_res_service.h"
#include "promotion/app_recommend_helper.h"
#include "server/assist_service.h"
#include "server/level_service.h"
#include "server/membership.h"
#include "server/progress_service.h"
#include "server/user_service.h"
#include "shell/application_util.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"
#include "toolkit/audio_helper.h"
#include "toolkit/touch_util.h"
#include "toolkit/tween_util.h"

namespace pomari::shell {
namespace {

const Registration<SchoolBehaviour, AndroidBridgeBehaviour> kRegistration("SchoolBehaviour");

// One resting place of the globe, which stands at the slot's index times 90 degrees when the slot
// is on top.
struct Slot {
    int categoryId;
    Vec2 zuvPosition;
    // Cancels the globe's angle at this slot, so that the two add up to whole turns: 90 and -90
    // for slot 1, 180 and 180 for slot 2.
    float zuvRotationZ;
    int moreAppPage;
};

constexpr Slot kSlots[] = {
    {2, {-0.6f, 8.13f}, 0, 1},
    {4, {7.88f, 0.55f}, -90, 4},
    {1, {0.62f, -8.28f}, 180, 2},
    {3, {-7.84f, -0.42f}, -270, 3},
};
constexpr int kSlotCount = std::size(kSlots);
constexpr float kSlotDegrees = 90;
constexpr float kDegreesPerSecond = 150;
constexpr const char* kMovedRight = "MoveRightComplete";
constexpr const char* kMovedLeft = "MoveLeftComplete";

// The animations of the mascot and of the subjects' worlds.
constexpr const char* kArrive = "1";
constexpr const char* kIdle = "2";
constexpr const char* kWorldArriveFromLeft = "3";
constexpr const char* kZuvWelcome = "8";
constexpr std::array zuvAnimList{"3", "4", "5", "6", "7"};
constexpr float kIdleBefore = 5;
constexpr float kIdleAfter = 10;

constexpr Vec3 kGuidePosition{0, 1.58f, 0};
constexpr int kGuideOrder = 10;
constexpr int kUnanswered = -1;

}  // namespace

using promotion::AppRecommendHelper;
using server::Membership;
using server::ProgressService;
using toolkit::TouchUtil;

void SchoolBehaviour::Describe(Type<SchoolBehaviour>& type) {
    type.Field("earth", &SchoolBehaviour::earth)
        .Field("zuv", &SchoolBehaviour::zuv)
        .Field("armatureSpell", &SchoolBehaviour::armatureSpell)
        .Field("armatureEnglish", &SchoolBehaviour::armatureEnglish)
        .Field("armatureChinese", &SchoolBehaviour::armatureChinese)
        .Field("armatureMath", &SchoolBehaviour::armatureMath)
        .Field("audioEffect", &SchoolBehaviour::audioEffect)
        .Field("audioDub", &SchoolBehaviour::audioDub)
        .Field("audioMusic", &SchoolBehaviour::audioMusic)
        .Field("categoryImage", &SchoolBehaviour::categoryImage)
        .Field("btnLogin", &SchoolBehaviour::btnLogin)
        .Field("btnAvatar", &SchoolBehaviour::btnAvatar)
        .Method("ClickPre", &SchoolBehaviour::ClickPre)
        .Method("ClickNext", &SchoolBehaviour::ClickNext)
        .Method("ClickMore", &SchoolBehaviour::ClickMore)
        .Method("ClickBack", &SchoolBehaviour::ClickBack)
        .Method("ClickLogin", &SchoolBehaviour::ClickLogin)
        .Method("ClickAvatar", &SchoolBehaviour::ClickAvatar)
        .Method("ClickLoginout", &SchoolBehaviour::ClickLoginout)
        .Method("LoginSuccessCallback", &SchoolBehaviour::LoginSuccessCallback)
        .Method("CloseLoginCallback", &SchoolBehaviour::CloseLoginCallback)
        .Method("OnTweenComplete", &SchoolBehaviour::OnTweenComplete);
}

void SchoolBehaviour::OnStart() {
    GameManager::EnsureExists();
    Membership::Instance().RefreshUserInfo();

    // Describe does not bind this handle, so it has to be fetched before the loop below and
    // PlaceZuv use it.
    armatureZuv = zuv->Get<Armature>();
    for (const auto& armature : {armatureSpell, armatureEnglish, armatureChinese, armatureMath, armatureZuv}) {
        armature->complete.Add({this, &SchoolBehaviour::OnAnimationComplete});
    }
    absEarthPositionY = std::abs(earth->Position().y);

    int& lastSlot = ApplicationUtil::LastTimeVisitSchoolIndex;
    log::Info("LastTimeVisitSchoolIndex={}", lastSlot);
    // lastSlot is a reference, so the replacement is also what ShowBeginCategory reads. A value of
    // -1 becomes 3, which starts the globe at 270 degrees with category 3 on top.
    if (lastSlot < 0) lastSlot = kSlotCount - 1;
    // Slot 0 needs no placing, because levelIndex and earthRotationZ already start at 0.
    if (lastSlot > 0) ShowBeginCategory();

    Greet();
    StartRefreshes();
    SceneObject::Find("btnMore")->SetActive(AppRecommendHelper::IsRobotNeedMoreApp());
    SetLessonImage();
    ShowAccount();
}

// Comes after ShowBeginCategory in OnStart, since the spoken line depends on levelIndex and the
// welcome animation has to replace the arrival that PlaceZuv starts.
void SchoolBehaviour::Greet() {
    if (ApplicationUtil::EnablePlayBgAudio()) audioMusic->Play();
    if (Preferences::GetInt(UserDefaultKey::AlreadyLaunchSchool) == 1) {
        SayCategory();
        StartRoutine(PlayZuvAnim());
    } else {
        // Stored before the guide plays, so leaving the screen halfway does not bring it back next
        // time. The idle loop waits for ShowGuide, which keeps it from cutting into the welcome.
        Preferences::SetInt(UserDefaultKey::AlreadyLaunchSchool, 1);
        armatureZuv->Play(kZuvWelcome);
        PlayAudio(audioDub, "School/school_guide", {this, &SchoolBehaviour::ShowGuide});
    }
}

void SchoolBehaviour::StartRefreshes() {
    if (Preferences::GetInt(UserDefaultKey::IsChinaClient, kUnanswered) == kUnanswered) {
        // Hosted by the overlay rather than by this screen, so the request outlives a change of
        // scene. It is repeated on each visit until an answer other than -1 is stored.
        GameManager::Instance()->StartRoutine(server::AssistService::GetIsChinaClient());
    }
    ProgressService::getInstance().UpdateProgress(false);
    packages::RecommendResService::getInstance().RequestResList();
}

void SchoolBehaviour::ShowBeginCategory() {
    const int lastSlot = ApplicationUtil::LastTimeVisitSchoolIndex;
    // An index past the last slot falls back to 0, which keeps the later lookups in kSlots within
    // bounds.
    levelIndex = lastSlot < kSlotCount ? lastSlot : 0;
    earthRotationZ = static_cast<float>(levelIndex) * kSlotDegrees;
    earth->SetRotation({0, 0, earthRotationZ});
    PlaceZuv();
}

void SchoolBehaviour::SetLessonImage() {
    categoryImage->sprite = resources::Load<Sprite>(Format("Sprites/category{}", levelIndex));
}

void SchoolBehaviour::ShowAccount() {
    Membership& user = Membership::Instance();
    const bool isSignedIn = user.IsLogin();
    btnLogin->SetActive(!isSignedIn);
    btnAvatar->SetActive(isSignedIn);
    if (!isSignedIn) return;
    // A user without a picture of their own gets the first built-in one.
    const std::string& avatar = user.Avatar();
    // A number names a built-in picture, so "3" counts as built-in just as an empty string does;
    // other text is passed on as the user's own picture.
    const bool isBuiltIn = avatar.empty() || ParseInt(avatar).has_value();
    server::UserService::Instance().DisplayPortrait(isBuiltIn, avatar, *btnAvatar->Get<Image>());
}

void SchoolBehaviour::PlaceZuv() {
    zuv->SetLocalPosition({kSlots[levelIndex].zuvPosition, 0});
    zuv->SetLocalRotation({0, 0, kSlots[levelIndex].zuvRotationZ});
    armatureZuv->Play(kArrive);
}

void SchoolBehaviour::SayCategory() {
    PlayAudio(audioDub, Format("School/school_dub_{}", kSlots[levelIndex].categoryId));
}

void SchoolBehaviour::PlayAudio(Handle<AudioSource> source, const std::string& path, Action callback) {
    toolkit::AudioHelper::PlayAudioHosted(*this, source, path, std::move(callback));
}

void SchoolBehaviour::ShowGuide() {
    ArmatureFactory& factory = ArmatureFactory::Shared();
    factory.LoadSkeleton("Animations/school_guide/skeleton");
    factory.LoadAtlas("Animations/school_guide/texture");
    const Handle<Armature> hand = factory.Build("aiosfiox");
    hand->sortingOrder = kGuideOrder;
    hand->Play("1");
    guide = hand->OwnerHandle();
    guide->SetPosition(kGuidePosition);
    StartRoutine(PlayZuvAnim());
}

// Never ends by itself: it picks an animation after 5 seconds and then every 15. Only one loop
// should run at a time, which is why Press stops the routines before Release starts another.
Routine SchoolBehaviour::PlayZuvAnim() {
    while (true) {
        co_await Seconds(kIdleBefore);
        armatureZuv->Play(random::Pick(zuvAnimList));
        co_await Seconds(kIdleAfter);
    }
}

void SchoolBehaviour::OnAnimationComplete(const std::string& /*type*/, const ArmatureEvent& event) {
    // The idle animation is left out, as it would otherwise restart itself each time it completes.
    if (event.animation != kIdle) event.armature->Play(kIdle);
}

// Takes ids from 1 to 4 in the order of the array; another id makes at() throw.
Handle<Armature> SchoolBehaviour::ArmatureOf(int categoryId) const {
    return std::array{armatureSpell, armatureEnglish, armatureChinese, armatureMath}.at(categoryId - 1);
}

void SchoolBehaviour::OnFrame() {
    // Forgetting the touch here keeps a drag from resuming with an old starting point once the
    // button's work is done.
    if (clickUI) {
        isTouched = false;
        return;
    }
    if (pointer::WasPressed()) {
        Press();
    } else if (pointer::WasReleased()) {
        Release();
    }
    if (isTouched) MoveLevel(TouchUtil::GetCurrentPlatformClickPosition());
}

void SchoolBehaviour::Press() {
    PlayAudio(audioEffect, "Common/common_click");
    // Any press removes the guide hand, even one that misses the globe or comes during a turn.
    if (guide) guide->Destroy();
    if (isMoveLevel) return;
    // On a narrow display the arrows lie over the touch area, and a press on one is not meant for the globe.
    const Handle<SceneObject> hit = HitTest().At(pointer::Position());
    if (!hit || hit->name != "touchArea") return;

    isTouched = true;
    const Vec3 pressedAt = TouchUtil::GetCurrentPlatformClickPosition();
    beginMoveX = pressedAt.x;
    degPrePosition = GetDeg(pressedAt);
    // Ends the idle loop and also the wait for the first greeting, so the guide hand does not
    // appear after the child has already found the globe.
    StopAllRoutines();
}

void SchoolBehaviour::Release() {
    // The exchange clears the touch before anything else, so OnFrame does not go on to drag the
    // globe against the tween that starts here.
    if (!std::exchange(isTouched, false) || isMoveLevel) return;
    // Only the horizontal position counts, and it is compared exactly: the smallest sideways shift
    // makes a swipe, while a purely vertical one is still a tap.
    if (const float x = TouchUtil::GetCurrentPlatformClickPosition().x; x == beginMoveX) {
        ClickCategory(kSlots[levelIndex].categoryId);
    } else {
        RotateEarth(x > beginMoveX);
    }
    StartRoutine(PlayZuvAnim());
}

float SchoolBehaviour::GetDeg(Vec3 point) const {
    // The angle is measured from the vertical through the globe's centre, with absEarthPositionY
    // as the centre's distance from the origin. With x at 5 and the two heights adding up to 5, it
    // is 45 degrees.
    return glm::degrees(std::atan2(point.x, std::abs(point.y) + absEarthPositionY));
}

void SchoolBehaviour::MoveLevel(Vec3 point) {
    // Works from the resting angle, which a drag leaves unchanged, so errors do not build up from
    // frame to frame. A drag from 0 to 10 degrees on the right turns a globe resting at 90 to 80.
    if (point.x != beginMoveX) earth->SetRotation({0, 0, earthRotationZ + degPrePosition - GetDeg(point)});
}

void SchoolBehaviour::ClickArrow(bool moveRight) {
    if (isMoveLevel) return;
    clickUI = true;
    RotateEarth(moveRight);
}

void SchoolBehaviour::RotateEarth(bool moveRight) {
    // Adding 3 modulo 4 steps back by one without going negative, so slot 0 leads to slot 3.
    levelIndex = (levelIndex + (moveRight ? kSlotCount - 1 : 1)) % kSlotCount;
    isMoveLevel = true;
    // Keeps the angle within one turn in either direction: 270 plus 90 gives 0, and 0 minus 90
    // gives -90, the same pose as slot 3's 270.
    earthRotationZ = std::fmod(earthRotationZ + (moveRight ? -kSlotDegrees : kSlotDegrees), kSlotCount * kSlotDegrees);
    toolkit::TweenUtil::RotateTo(earth, OwnerHandle(), {0, 0, earthRotationZ}, 0, kDegreesPerSecond,
                                 moveRight ? kMovedRight : kMovedLeft);
}

void SchoolBehaviour::OnTweenComplete(const std::string& text) {
    // The flags may only be cleared by the globe's own turn, so other names are ignored.
    if (text != kMovedRight && text != kMovedLeft) return;
    SetLessonImage();
    isMoveLevel = clickUI = false;
    PlaceZuv();
    // After a move to the right, the new world has come in from the left and gets the matching
    // arrival.
    ArmatureOf(kSlots[levelIndex].categoryId)->Play(text == kMovedRight ? kWorldArriveFromLeft : kArrive);
    SayCategory();
}

// Everything the next scene may read is stored before the load is requested, including the slot to
// return to.
void SchoolBehaviour::ClickCategory(int categoryId) {
    SetMainNewScenePageIndex();
    ApplicationUtil::LastTimeVisitSchoolIndex = levelIndex;
    server::LevelService::getInstance().CategoryId = categoryId;
    loading::PackageSceneHelper::LoadScene("LevelScene");
}

void SchoolBehaviour::SetMainNewScenePageIndex() const {
    Preferences::SetInt(UserDefaultKeyMoreApp::MainNewScenePageIndex, kSlots[levelIndex].moreAppPage);
}

void SchoolBehaviour::ClickMore() {
    SetMainNewScenePageIndex();
    clickUI = true;
    AppRecommendHelper::BackScene = "SchoolScene";
    loading::PackageSceneHelper::LoadScene("MoreAppScene");
}

void SchoolBehaviour::ClickBack() {
    clickUI = true;
    Scene::Load("AndroidStartScene");
}

void SchoolBehaviour::ClickLogin() {
    // Stays set until LoginSuccessCallback or CloseLoginCallback clears it, so the globe does not
    // react behind the login page.
    clickUI = true;
    InvokeAndroidMethod("showLogin", "SchoolMainCamera", false);
}

void SchoolBehaviour::ClickAvatar() {
    // A child's stray tap must not sign the family out.
    GameManager::Instance()->ShowParentalgate({this, &SchoolBehaviour::ClickLoginout});
}

void SchoolBehaviour::ClickLoginout() {
    Membership::Instance().Loginout();
    // Has to follow the sign-out, because it chooses between button and avatar by the current
    // login state.
    ShowAccount();
    GameManager::Instance()->ShowMsg("登录退出成功");
}

void SchoolBehaviour::LoginSuccessCallback(const std::string& /*text*/) {
    clickUI = false;
    log::Info("LoginSuccessCallback 登录成功");
    Membership::Instance().RefreshUserInfo();
    ProgressService::getInstance().UpdateProgress(true);
    ShowAccount();
}

void SchoolBehaviour::CloseLoginCallback(const std::string& /*text*/) {
    clickUI = false;
    log::Info("CloseLoginCallback ");
}

}  // namespace pomari::shell
