/*
 * Builds the load items for a lesson and feeds them to the LoadingCtrl queue. Equip puts the
 * lesson's cover and its back and reset actions on video and scene items alike, and GameItem adds
 * the game folder's paths to what Item fills in. Queuing and starting are separate steps, so
 * several items can be lined up before GoLoading runs them. The static helpers work out audio,
 * scene numbers and stars without needing a lesson.
 */
#include "lessons/drivers/trial_lesson.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "loading/items/load_back_scene_ctrl.h"
#include "loading/items/load_video_scene_ctrl.h"
#include "loading/loading_ctrl.h"
#include "loading/messenger.h"
#include "packages/recommend_res_service.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"

namespace pomari::lessons {
namespace {

using loading::LoadingCtrl;
using packages::RecommendResService;

constexpr int kChineseLevelId = 1;
constexpr std::string_view kScenePrefix = "scene_";
constexpr int kMostWrongForThreeStars = 4;
constexpr int kMostWrongForTwoStars = 10;

void Equip(loading::BaseLoadCtrl& item, const TrialLesson& lesson) {
    item.LoadSceneType = lesson.cover;
    item.ActionBack = lesson.actionBack;
    item.ActionReset = lesson.actionReset;
}

// Climbs the parents until one carries the tag, so anything nested below the overlay counts;
// running out of parents gives false.
bool BelongsToOverlay(Handle<SceneObject> object) {
    return object && (object->tag == "GameManager" || BelongsToOverlay(object->Parent()));
}

}  // namespace

void TrialLesson::EnterVideo(const std::vector<std::string>& videoNameList, bool immediately) const {
    // The request is dropped here, not postponed: nothing plays it once the running load has
    // ended.
    if (waitsForLoad && LoadingCtrl::getInstance().IsLoading) return;
    const auto item = std::make_shared<loading::LoadVideoSceneCtrl>();
    Equip(*item, *this);
    for (const std::string& name : videoNameList) {
        item->VideoList.push_back(RecommendResService::getInstance().GetVideoFilePath(levelId, name));
    }
    item->VideoNameList = videoNameList;
    item->VideoSceneName = kVideoScene;
    item->LevelId = levelId;
    item->inBundle = levelId == kChineseLevelId;
    item->NoAddBackButton = hasOwnWayBack;
    LoadingCtrl::getInstance().AddScene(item);
    if (immediately) GoLoading();
}

TrialLesson::SceneItem TrialLesson::Item(const std::string& sceneName, SceneItem item) const {
    if (!item) item = std::make_shared<loading::LoadHotPatchCtrl>();
    Equip(*item, *this);
    item->ModuleName = RecommendResService::getInstance().ModuleName;
    item->LevelId = levelId;
    item->SceneName = sceneName;
    item->NoAddBackButton = hasOwnWayBack;
    return item;
}

TrialLesson::SceneItem TrialLesson::GameItem(const std::string& sceneName, SceneItem item) const {
    // Item has to come first, because UseGameFolder builds ScenePath from the SceneName set there.
    item = Item(sceneName, std::move(item));
    UseGameFolder(*item);
    return item;
}

void TrialLesson::UseGameFolder(loading::LoadHotPatchCtrl& item) const {
    const RecommendResService& module = RecommendResService::getInstance();
    item.AssemblyPath = module.GetDllFilePath(levelId);
    item.AssetPath = module.GetAssetBundleFilePath(levelId, "levelresources");
    item.ScenePath = module.GetAssetBundleFilePath(levelId, item.SceneName);
}

void TrialLesson::Leave() const {
    shell::GameManager::Instance()->HideBtnBack();
    const auto item = std::make_shared<loading::LoadBackSceneCtrl>();
    item->LoadSceneType = cover;
    item->ClearResources = true;
    item->BackSceneName = kBackScene;
    LoadingCtrl::getInstance().GoLoadingOnly(item);
}

void TrialLesson::Load(SceneItem item) {
    LoadingCtrl::getInstance().AddScene(std::move(item));
    GoLoading();
}

void TrialLesson::GoLoading() { LoadingCtrl::getInstance().GoLoading(); }

void TrialLesson::StopAudio() {
    if (Scene::Name() == kVideoScene) return loading::Messenger<>::Broadcast(loading::MsgConst::PauseVideo);
    // Sources are disabled rather than paused, and nothing here enables them again.
    for (const auto source : SceneObject::FindAll<AudioSource>()) {
        if (!BelongsToOverlay(source->Owner())) source->SetEnabled(false);
    }
}

bool TrialLesson::EnablePlayBgAudio() { return Preferences::GetInt(shell::UserDefaultKey::BgAudioIndex) != 1; }

// Case is ignored and the prefix is optional: "Scene_3" and "3" both give 3, while "writescene_1"
// does not parse and gives 0.
int TrialLesson::SceneNumber(const std::string& sceneName) {
    std::string name = ToLower(sceneName);
    if (name.starts_with(kScenePrefix)) name.erase(0, kScenePrefix.size());
    return ParseInt(name).value_or(0);
}

void TrialLesson::NoteGold(std::map<std::string, int>& byScene, int coins) {
    // The first reward creates the entry and later ones can only raise it: 3, then 5, then 2
    // leaves 5. The key is the scene open at the call, so call this before changing scenes.
    int& largest = byScene.try_emplace(Scene::Name(), coins).first->second;
    largest = std::max(largest, coins);
}

// Both limits are inclusive: 4 wrong answers still give 3 stars, 5 to 10 give 2, and 11 give 1. A
// skipped step gives 1 even without a wrong answer.
int TrialLesson::Stars(int wrongAnswers, bool hasSkipped) {
    if (hasSkipped || wrongAnswers > kMostWrongForTwoStars) return 1;
    return wrongAnswers > kMostWrongForThreeStars ? 2 : 3;
}

}  // namespace pomari::lessons
