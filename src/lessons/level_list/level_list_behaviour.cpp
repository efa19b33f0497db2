/*
 * Sets up the level list screen of one subject and fills it from two server lists. OnCreate fits
 * the camera and the strip to the display; OnStart fixes categoryId, builds ten blank items and
 * asks for the levels and their packages. Each request raises its own flag, and
 * CheckRequestComplete fills the items and dicLevelItem once both are up, whichever comes last.
 * UpdateStatusUI and ItemOf work through that map, which is empty before the first fill. The
 * mascot's animations are chained by zuvEvent.
 */
#include "lessons/level_list/level_list_behaviour.h"

#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/clip_mask.h"
#include "lessons/level_list/level_item_service.h"
#include "lessons/level_list/list_figure.h"
#include "loading/package_scene_helper.h"
#include "packages/level_res_service.h"
#include "promotion/app_recommend_helper.h"
#include "server/assist_service.h"
#include "server/cache_time_service.h"
#include "server/level_dal.h"
#include "server/level_service.h"
#include "server/membership.h"
#include "server/progress_service.h"
#include "shell/application_util.h"
#include "shell/game_manager.h"
#include "toolkit/audio_helper.h"

namespace pomari::lessons {
namespace {

using packages::LevelResService;
using promotion::AppRecommendHelper;
using promotion::AppRecommendType;
using server::CacheTimeService;
using server::LevelService;
using shell::ApplicationUtil;
using shell::GameManager;

const Registration<LevelListBehaviour, SceneScript> kRegistration("LevelListBehaviour");

struct Subject {
    const char* guideAnimation;
    AppRecommendType app;
    // The entry to more lessons.
    const char* title;
    Vec2 titlePosition;
    const char* folder;
    const char* armature;
    Vec2 armaturePosition;
    float buttonShift;
};

// Indexed by categoryId - 1, so the rows must keep the subject order of the item table and cover
// every id HasCategory accepts.
constexpr Subject kSubjects[] = {
    {"12", AppRecommendType::Spell, "拼音完整课程", {135, -158}, "more_spell", "pinyin0icon", {120, 30}, 0},
    {"14", AppRecommendType::English, "英语完整课程", {155, -128}, "more_english", "yingyu", {120, 60}, 0},
    {"10", AppRecommendType::Chinese, "识字完整课程", {135, -138}, "more_chinese", "shizi0icon", {120, 100}, 0},
    {"13", AppRecommendType::Math, "数学完整课程", {130, -128}, "more_math", "shuxue", {140, 30}, -46},
};
constexpr int kDefaultCategory = 2;

constexpr float kLandscapeWidth = 4096;
constexpr float kEndWidthWithMore = 1000;
constexpr float kEndWidth = 785;
constexpr float kItemShiftWithoutMore = 100;
constexpr float kMoreButtonGrowth = 100;
/// The tablets of this channel and model cannot draw a clipped list.
constexpr int kNoMaskChannel = 16;
constexpr const char* kNoMaskModel = "U27";

void Shift(SceneObject& object, float x) { object.SetLocalPosition(object.LocalPosition() + Vec3(x, 0, 0)); }

// For a failed request with nothing stored to fall back on. The caller returns without raising its
// flag, so CheckRequestComplete is not reached.
void ShowListFailure(const char* logText, const char* message) {
    GameManager::Instance()->HideLoading();
    log::Info("{}", logText);
    GameManager::Instance()->ShowMsg(message);
}

}  // namespace

void LevelListBehaviour::Describe(Type<LevelListBehaviour>& type) {
    type.Field("gameItems", &LevelListBehaviour::gameItems)
        .Field("audioBg", &LevelListBehaviour::audioBg)
        .Field("audioDub", &LevelListBehaviour::audioDub)
        .Field("scrollRect", &LevelListBehaviour::scrollRect)
        .Field("rectViewport", &LevelListBehaviour::rectViewport)
        .Field("rectScrollContent", &LevelListBehaviour::rectScrollContent)
        .Field("imgBg1", &LevelListBehaviour::imgBg1)
        .Field("imgBg2", &LevelListBehaviour::imgBg2)
        .Field("moreLessonTitle", &LevelListBehaviour::moreLessonTitle)
        .Field("moreAppObj", &LevelListBehaviour::moreAppObj)
        .Method("MoreButton", &LevelListBehaviour::MoreButton)
        .Method("ClickBack", &LevelListBehaviour::ClickBack)
        .Method("OnTweenComplete", &LevelListBehaviour::OnTweenComplete)
        .Method("LoginSuccessCallback", &LevelListBehaviour::LoginSuccessCallback)
        .Method("CloseLoginCallback", &LevelListBehaviour::CloseLoginCallback);
}

// isShowMoreApp is settled first, since the strip's offset and width here and the second
// background in OnStart depend on it.
void LevelListBehaviour::OnCreate() {
    isShowMoreApp = AppRecommendHelper::IsRobotNeedMoreApp();
    if (!isShowMoreApp) Shift(*rectScrollContent->Child("levelItems"), kItemShiftWithoutMore);
    CheckYXP();

    zuv = SceneObject::Find("zuv");
    armatureZuv = zuv->GetAllBelow<Armature>().at(0);
    armatureZuv->complete.Add({this, &LevelListBehaviour::zuvEvent});

    // Whatever the display's shape, the strip begins at its left edge.
    const float width = screen::Size().x / ApplicationUtil::GetScaleFactor();
    // The camera moves by half the extra width: a view 200 units wider than the design shifts it
    // 100 units right, which keeps the left edge where it was. Dividing by kPixelsPerUnit turns
    // interface units into scene units.
    SceneObject::Find("Main Camera")
        ->SetPosition({(width - ApplicationUtil::DesignWidth) / 2 / kPixelsPerUnit, 0, -10});
    rectViewport->PlaceAtEdge(Edge::Left, 0, width);
    rectViewport->PlaceAtEdge(Edge::Top, 0, kDesignHeight);

    // The end piece is sized before the strip, which adds its width: 4096 + 1000 = 5096 with the
    // entry to more lessons, 4096 + 785 = 4881 without.
    SceneObject& end = *rectScrollContent->Child("bg2");
    end.SetSize({isShowMoreApp ? kEndWidthWithMore : kEndWidth, end.Size().y});
    end.Child("moreApp")->SetActive(isShowMoreApp);
    rectScrollContent->PlaceAtEdge(Edge::Left, 0, kLandscapeWidth + end.Size().x);
}

void LevelListBehaviour::OnStart() {
    GameManager::EnsureExists();
    // A reference, so the fallback is written back to the service and other readers of CategoryId
    // get the same subject. After this categoryId is 1 to 4, which the kSubjects lookups rely on.
    int& chosen = LevelService::getInstance().CategoryId;
    if (!LevelItemService::HasCategory(chosen)) chosen = kDefaultCategory;
    categoryId = chosen;

    LoadAnimator();
    imgBg1->sprite = resources::Load<Sprite>(Format("Sprites/LevelList/category{}_bg1", categoryId));
    imgBg2->sprite = resources::Load<Sprite>(
        Format("Sprites/LevelList/category{}{}", categoryId, isShowMoreApp ? "_bg2" : "_bg2_old"));
    ListenToDownloads();
    // Before the requests: when both lists are fresh, the second request fills the items within
    // its own call, and CheckRequestComplete looks them up by child index.
    BuildItems();
    RequestLevelList(false);
    RequestLevelResList(false);

    toolkit::AudioHelper::PlayAudio(audioBg, Format("School/school_list_{}", categoryId));
    // The exchange sets the flag as it reads it, so the greeting plays on the first visit and
    // later visits skip it.
    if (!std::exchange(ApplicationUtil::AlreadyLevelListGuide, true)) {
        armatureZuv->Play(kSubjects[categoryId - 1].guideAnimation);
        toolkit::AudioHelper::PlayAudio(audioDub, Format("Level/level_c{}", categoryId));
    }
    StartRoutine(server::AssistService::AccessList(categoryId));
}

void LevelListBehaviour::CheckYXP() {
    if (ApplicationUtil::GetChannelId() == kNoMaskChannel &&
        application::Current().deviceModel.find(kNoMaskModel) != std::string::npos) {
        rectViewport->Get<ClipMask>()->SetEnabled(false);
    }
}

// Sizes and shifts the button relative to where it stands, so a second call would widen and move
// it again. It needs categoryId, hence the call from OnStart and not from OnCreate.
void LevelListBehaviour::LoadAnimator() {
    const Subject& subject = kSubjects[categoryId - 1];
    SceneObject& button = *moreAppObj->Child("Button");
    button.SetSize(button.Size() + Vec2(kMoreButtonGrowth, 0));
    Shift(button, subject.buttonShift);

    moreLessonTitle->text = subject.title;
    SceneObject& board = *moreLessonTitle->Owner().Parent();
    board.SetLocalPosition({subject.titlePosition, 0});
    board.SetLocalScale(Vec3(1));

    SceneObject& figure =
        BuildListFigure(Format("Animations/{}", subject.folder), subject.armature, *moreAppObj, Armature::kLoop)
            ->Owner();
    figure.SetLocalScale(Vec3(kPixelsPerUnit));
    figure.SetLocalPosition({subject.armaturePosition, 0});
}

void LevelListBehaviour::BuildItems() {
    const auto source = resources::Source()->Require<Template>("Prefabs/LevelItem");
    for (int levelId = 1; levelId <= LevelItemService::kLevelCount; ++levelId) {
        LevelItemBehaviour& item =
            *source->Instantiate(gameItems, Format("LevelItem{}", levelId))->Get<LevelItemBehaviour>();
        // The ids go in before InitUI, which lays the item out by them. Items are created in level
        // order because CheckRequestComplete and MoveZuv find level n as child n - 1.
        item.LevelId = levelId;
        item.CategoryId = categoryId;
        item.InitUI();
        item.actionClick = {this, &LevelListBehaviour::ActionClickItem};
    }
}

void LevelListBehaviour::RequestLevelList(bool always) {
    GameManager::Instance()->ShowLoading("正在获取关卡信息");
    requestLevelComplete = !always && LevelService::getInstance().IsFresh(categoryId);
    if (requestLevelComplete) return CheckRequestComplete();

    const auto onReply = [this](bool ok, const std::string&, const std::vector<server::LevelInfo>& list) {
        LevelService& levels = LevelService::getInstance();
        if (ok) levels.SetFetchedList(list, categoryId);
        // A failed fetch stops the screen only when nothing is stored; otherwise the old list is
        // shown.
        if (!ok && levels.GetList(categoryId).empty()) return ShowListFailure("获取关卡信息失败", "获取关卡信息失败");
        requestLevelComplete = true;
        CheckRequestComplete();
    };
    StartRoutine(server::LevelDal::GetList(categoryId, {this, onReply}));
}

void LevelListBehaviour::RequestLevelResList(bool always) {
    GameManager::Instance()->ShowLoading("正在获取关卡资源信息");
    const auto& known = CacheTimeService::getInstance().CacheTime();
    // Fresh means that a catalogue is loaded and its stamp has caught up: LocalRes 5 against Res 8
    // fetches, 8 against 8 does not.
    requestResComplete = !always && !LevelResService::getInstance().GetList().empty() && known.LocalRes >= known.Res;
    if (requestResComplete) return CheckRequestComplete();

    const auto onReply = [this](bool ok, const std::string&, const std::vector<packages::LevelResInfo>& list) {
        LevelResService& catalogue = LevelResService::getInstance();
        if (!ok && catalogue.GetList().empty()) return ShowListFailure("获取资源失败", "获取关卡资源信息失败");
        // The stamp moves only when UpdateList reports true. After a failed fetch LocalRes is left
        // as it was, so a stale catalogue is used now but asked for again next time.
        if (ok && catalogue.UpdateList(list)) {
            CacheTimeService& stamps = CacheTimeService::getInstance();
            stamps.CacheTime().LocalRes = stamps.CacheTime().Res;
            stamps.SaveConfig();
        }
        requestResComplete = true;
        CheckRequestComplete();
    };
    StartRoutine(server::LevelDal::GetResList({this, onReply}));
}

void LevelListBehaviour::CheckRequestComplete() {
    // Both replies end here, in either order; the first to arrive stops at this line.
    if (!requestLevelComplete || !requestResComplete) return;
    GameManager::Instance()->HideLoading();
    const std::vector<server::LevelInfo> levelList = LevelService::getInstance().GetList(categoryId);
    dicLevelItem.clear();
    // Bounded by both sides: 12 levels fill 10 items, 6 levels fill 6 and leave the rest as they
    // were.
    for (int index = 0; index < std::min<int>(LevelItemService::kLevelCount, std::ssize(levelList)); ++index) {
        const auto item = gameItems->ChildAt(index)->Get<LevelItemBehaviour>();
        item->gameId = levelList[index].GameId;
        item->SetTitle(levelList[index].LevelName);
        // When two levels share a game id, emplace keeps the first item.
        dicLevelItem.emplace(item->gameId, item);
        item->UpdateBtnStatus(LevelResService::getInstance().GetResInfo(item->gameId));
    }
}

// Picks what follows a named animation: 5 leads to 6, 7 or 8 at random, those lead to 9, and 9
// leads to 1. The guides 10, 12, 13 and 14 also fall back to 1. Animation 1 and the walk, 11,
// start nothing here, so this handler does not cut the walk short.
void LevelListBehaviour::zuvEvent(const std::string& /*type*/, const ArmatureEvent& event) {
    constexpr const char* kDances[] = {"6", "7", "8"};
    switch (ParseInt(event.animation).value_or(0)) {
        case 2:
        case 3:
        case 4:
        case 9:
        case 10:
        case 12:
        case 13:
        case 14: armatureZuv->Play("1"); break;
        case 5: armatureZuv->Play(random::Pick(kDances)); break;
        case 6:
        case 7:
        case 8: armatureZuv->Play("9"); break;
        default: break;
    }
}

void LevelListBehaviour::MoreButton() {
    if (!isShowMoreApp) return;
    AppRecommendHelper::Choose(kSubjects[categoryId - 1].app);
    AppRecommendHelper::BackScene = "LevelScene";
    loading::PackageSceneHelper::LoadScene("MoreAppScene");
}

void LevelListBehaviour::ClickBack() { loading::PackageSceneHelper::LoadScene("SchoolScene"); }

void LevelListBehaviour::LoginSuccessCallback(const std::string& /*msg*/) {
    server::Membership::Instance().RefreshUserInfo();
    // The buttons are redrawn from the callback, once the progress has been updated, not straight
    // after the login.
    server::ProgressService::getInstance().UpdateProgress(true, {this, &LevelListBehaviour::UpdateStatusUI});
}

void LevelListBehaviour::CloseLoginCallback(const std::string& /*msg*/) { log::Info("CloseLoginCallback "); }

void LevelListBehaviour::UpdateStatusUI() {
    for (const auto& [gameId, item] : dicLevelItem)
        item->UpdateBtnStatus(LevelResService::getInstance().GetResInfo(gameId));
}

Handle<LevelItemBehaviour> LevelListBehaviour::ItemOf(int gameId) const {
    // Looked up with find because [] would add an empty handle for an unknown id. A download begun
    // in another subject has no item here, so callers test the result.
    const auto found = dicLevelItem.find(gameId);
    return found == dicLevelItem.end() ? nullptr : found->second;
}

}  // namespace pomari::lessons
