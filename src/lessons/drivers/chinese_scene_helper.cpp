/*
 * Leads a lesson through its scenes: the opening video, then a video, a writing scene and a
 * practice scene for each character, then the card game, the closing video and the final panel.
 * The state is static and shared by all steps, with ChineseIndex as the current character, counted
 * from 1. Scenes report through the Complete functions, while the banner's arrows arrive at
 * ActionPre and ActionNext. The scene loaders and the arrows do nothing while a load runs, and
 * ChineseHotPatchCtrl ends that state when the scene is there. Calls for the banner's panels are
 * passed on if there is a banner.
 */
#include "lessons/drivers/chinese_scene_helper.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "lessons/chinese/chinese_service.h"
#include "lessons/drivers/lesson_strip.h"
#include "lessons/level_scene_helper.h"
#include "loading/app_domain_bll.h"
#include "loading/items/load_video_scene_ctrl.h"
#include "loading/loading_ctrl.h"
#include "packages/recommend_res_service.h"
#include "shell/game_manager.h"

namespace pomari::lessons {
namespace {

using loading::LoadingCtrl;
using loading::LoadingType;
using packages::PathHelper;
using packages::RecommendResService;

const Registration<ChineseSceneHelper> kRegistration("ChineseSceneHelper");

constexpr const char* kOpeningVideo = "open.mp4";
constexpr const char* kClosingVideo = "end.mp4";
/// The lesson whose practice scenes are never skipped for being missing.
constexpr int kFirstLevelId = 1;
constexpr int kCoinsForStep = 2;
constexpr int kCoinsForCharacter = 3;
// Up to 2 wrong answers a character still earns its coins; the third loses them.
constexpr int kMostWrongForCoins = 2;
constexpr int kLevelGold = 10;
constexpr float kLevelOverDelay = 0.5f;

LessonStrip<LevelBanner> Strip() {
    return {ChineseSceneHelper::levelBannerScript, ChineseSceneHelper::isShowingLevelBanner};
}

bool IsLoading() { return LoadingCtrl::getInstance().IsLoading; }

/// The practice scenes and the card game each have an assembly of their own.
void DropScripts() { loading::AppDomainBll::getInstance().IsReady = false; }

// Fills in what the lesson's scenes share, and the callers add the paths. LoadSceneComplete later
// knows these scenes by their ModuleName.
TrialLesson::SceneItem NewItem(const std::string& sceneName, LoadingType cover) {
    const auto item = ChineseSceneHelper::Lesson().Item(sceneName, std::make_shared<ChineseHotPatchCtrl>());
    item->ModuleName = ChineseAppConst::LevelModuleName;
    item->LoadSceneType = cover;
    return item;
}

void ShowLevelOver() {
    shell::GameManager::Instance()->WaitAction(kLevelOverDelay, [] { Instantiate("Prefabs/LevelOver"); });
}

/// The maps of scripts have texts for keys.
std::map<std::string, int> WrongAnswersForScripts() {
    // A fresh copy at each reading: an entry 3 with 2 wrong answers becomes "3" with 2. Changing
    // the copy doesn't change dicWrong.
    std::map<std::string, int> counts;
    for (const auto& [character, count] : ChineseSceneHelper::dicWrong) counts[std::to_string(character)] = count;
    return counts;
}

// True when the current item is a video other than the opening one. An item of another kind, or
// one with no names, gives false.
bool IsAfterOpeningVideo() {
    const auto item = std::dynamic_pointer_cast<loading::LoadVideoSceneCtrl>(LoadingCtrl::getInstance().GetCurrent());
    return item && !item->VideoNameList.empty() && item->VideoNameList.front() != kOpeningVideo;
}

}  // namespace

// LoadScene has two overloads, so the cast picks the one with a cover. dicWrong goes out through a
// function and not as a variable, because its keys have to be converted.
void ChineseSceneHelper::Describe(Type<ChineseSceneHelper>& type) {
    using LoadWithCover = void (*)(const std::string&, LoadingType, bool);
    DescribeDriver(type);
    DescribeTips(type);
    type.Variable("KpCount", &KpCount)
        .Variable("levelName", &levelName)
        .Variable("levelBannerScript", &levelBannerScript)
        .StaticProperty("dicWrong", &WrongAnswersForScripts)
        .Variable("dicGold", &dicGold)
        .Variable("haveSkin", &haveSkin)
        .Variable("ChineseIndex", &ChineseIndex)
        .Variable("isComplete", &isComplete)
        .Variable("ReturnFromStroke", &ReturnFromStroke)
        .Variable("isShowingLevelBanner", &isShowingLevelBanner)
        .Function("LoadFirstScene", &LoadFirstScene, {{"name", std::string()}})
        .Function("LoadLessonVideo", &LoadLessonVideo, {"immediately"})
        .Function("LoadGameScene", &LoadGameScene)
        .Function("LoadScene", static_cast<LoadWithCover>(&LoadScene), {"sceneName", "loadingType", "immediately"})
        .Function("CompleteWrite", &CompleteWrite)
        .Function("CompletePractise", &CompletePractise)
        .Function("Complete", &Complete)
        .Function("CompleteLevel", &CompleteLevel)
        .Function("SetWrong", &SetWrong, {"wordIndex"})
        .Function("AddLevelBanner", &AddLevelBanner)
        .Function("SetLevelBannerStatus", &SetLevelBannerStatus, {"status"})
        .Function("ShowLevelBanner", &ShowLevelBanner)
        .Function("HideLevelBanner", &HideLevelBanner)
        .Function("HideLevelBannerNoStatus", &HideLevelBannerNoStatus)
        .Function("CloseLevelBanner", &CloseLevelBanner)
        .Function("IsShowToolPanel", &IsShowToolPanel)
        .Function("ShowSpell", &ShowSpell, {"picName"})
        .Function("StopSpell", &StopSpell)
        .Function("AnswerRightSpell", &AnswerRightSpell)
        .Function("HideSpell", &HideSpell)
        .Function("PlaySpellPath", &PlaySpellPath, {"source", "audioPath", "actionPlayEnd"})
        .Function("PlaySpellClip", &PlaySpellClip, {"source", "clip", "actionPlayEnd"})
        .Function("ShowWord", &ShowWord, {"firstWord", "secondWord", "studyIndex"})
        .Function("StopWord", &StopWord)
        .Function("AnswerRightWord", &AnswerRightWord)
        .Function("HideWord", &HideWord)
        .Function("PlayWordPath", &PlayWordPath, {"source", "audioPath", "actionPlayEnd"})
        .Function("PlayWordClip", &PlayWordClip, {"source", "clip", "actionPlayEnd"})
        .Function("PlayClip", &PlayClip, {"source", "clip", "actionPlayEnd"})
        .Function("GetGameCommonPath", &GetGameCommonPath)
        .Function("EnablePlayBgAudio", &EnablePlayBgAudio)
        // Scripts call this under every driver; this one has nothing to do for it.
        .Function("SetSceneProgress", [](int, int) {}, {"totalNum", "finishNum"});
}

// Built anew at each call, so it carries the LevelId of that moment.
TrialLesson ChineseSceneHelper::Lesson() {
    return {.levelId = LevelId,
            .actionBack = &ActionBack,
            .actionReset = &ActionReset,
            .hasOwnWayBack = true,
            .waitsForLoad = true};
}

// The values are static and outlive a scene, so a new run has to clear them, or it would start
// with the old index, wrong answers and isComplete. levelName isn't touched, which lets a restart
// keep it.
void ChineseSceneHelper::ResetValue() {
    isShowingLevelBanner = ReturnFromStroke = haveSkin = isComplete = false;
    Gold = KpCount = 0;
    ChineseIndex = 1;
    dicWrong.clear();
    dicGold.clear();
    LevelSceneHelper::ForbidPauseScene = false;
    ChineseService::GetInstance().ClearCache();
}

// An empty name keeps the one in use, as ActionReset needs. The reset comes first, because
// LoadCharacter builds its scene names from ChineseIndex.
void ChineseSceneHelper::LoadFirstScene(const std::string& name) {
    ResetValue();
    if (!name.empty()) levelName = name;
    LoadVideo(kOpeningVideo, false);
    LoadCharacter();
}

// Requests the character's video and then its writing scene, in the order in which they are to be
// seen.
void ChineseSceneHelper::LoadCharacter() {
    LoadLessonVideo(false);
    LoadWriteScene();
}

void ChineseSceneHelper::LoadLessonVideo(bool immediately) {
    TrialLesson lesson = Lesson();
    lesson.cover = LoadingType::TransitionLesson;
    // The file name ends in the index, so character 3 gets the video whose name ends in "3.mp4".
    lesson.EnterVideo({Format("{}{}.mp4", ChineseAppConst::LessonVideoName, ChineseIndex)}, immediately);
}

// Loads the writing scene of the current character, or goes on to the practice scene when its file
// is missing.
void ChineseSceneHelper::LoadWriteScene() {
    if (IsLoading()) return;
    const auto characters = ChineseService::GetChineseByLevelId(LevelId);
    // The index counts from 1 and the list from 0, so index 3 reads characters[2]. An index
    // outside the list gives wordId 0 instead of reading past the end.
    const bool isListed = ChineseIndex >= 1 && ChineseIndex <= std::ssize(characters);
    const int wordId = isListed ? characters[ChineseIndex - 1].wordId : 0;
    const std::string bundles = RecommendResService::getInstance().GetWriteAssetBundlePath(LevelId);

    const auto item = NewItem(Format("{}{}", ChineseAppConst::WriteSceneName, wordId), LoadingType::TransitionWrite);
    item->ScenePath = bundles + item->SceneName;
    item->AssetPath = bundles + "writeresources";
    item->clearMainResources = true;
    files::IsFile(item->ScenePath) ? TrialLesson::Load(item) : LoadPractiseScene();
}

void ChineseSceneHelper::LoadPractiseScene() {
    if (IsLoading()) return;
    const RecommendResService& module = RecommendResService::getInstance();
    const std::string sceneName = ChineseService::GetInstance().GetPractiseSceneName(LevelId, ChineseIndex);
    const std::string bundles = module.GetPractiseAssetBundlePath(LevelId);

    const auto item = NewItem(sceneName, LoadingType::TransitionPractise);
    // Without a name the path stays unset, so the file test below fails and the character's
    // practice is passed over, except in the first lesson.
    if (!sceneName.empty()) item->ScenePath = PathHelper::Inside(bundles, sceneName);
    item->AssetPath = bundles + "practiseresources";
    item->AssemblyPath = module.GetPractiseDllFilePath(LevelId);
    // The first lesson loads without looking for the file.
    LevelId == kFirstLevelId || files::IsFile(item->ScenePath) ? TrialLesson::Load(item) : LeavePractise();
}

// Goes on to the next character, or to the card game after the last one. LoadCharacter can come
// back here when both scenes of a character are missing. That ends, because the index rises each
// time until it reaches kCharacterCount.
void ChineseSceneHelper::LeavePractise() {
    if (ChineseIndex < ChineseService::kCharacterCount) {
        ++ChineseIndex;
        return LoadCharacter();
    }
    // Done before the game is requested, since the game needs a different assembly from the
    // practice scenes.
    DropScripts();
    LoadGameScene();
}

// The knowledge count restarts with the game, which begins at scene number 1.
void ChineseSceneHelper::LoadGameScene() {
    KpCount = 0;
    LoadScene(Format("{}1", ChineseAppConst::GameSceneName), LoadingType::TransitionGame, false);
}

// Loads a scene from the game's folder under the given cover. The last argument has no effect; it
// is part of the call that scripts are offered.
void ChineseSceneHelper::LoadScene(const std::string& sceneName, LoadingType loadingType, bool /*immediately*/) {
    if (IsLoading()) return;
    const auto item = NewItem(sceneName, loadingType);
    Lesson().UseGameFolder(*item);
    TrialLesson::Load(item);
}

// The same load for callers that don't choose a cover.
void ChineseSceneHelper::LoadScene(const std::string& sceneName, bool /*immediately*/) {
    LoadScene(sceneName, LoadingType::Transition1, false);
}

// The loading test comes first, so a tap during a load changes nothing. The banner is closed
// before the lesson is left, and the cached characters go last.
void ChineseSceneHelper::ActionBack() {
    if (IsLoading()) return;
    CloseLevelBanner();
    Lesson().Leave();
    ChineseService::GetInstance().ClearCache();
}

void ChineseSceneHelper::ActionReset() {
    if (IsLoading()) return;
    LoadingCtrl::getInstance().RemoveScene();
    // Called without a name, so the lesson keeps its levelName while the rest starts over.
    LoadFirstScene();
}

// Goes one step back, by the kind of scene that is showing. From the video of character 3 it leads
// to the practice of character 2, from a writing scene to the same character's video, and from a
// practice scene to the same character's writing. Any other scene counts as the card game and
// leads to the practice of the current character.
void ChineseSceneHelper::ActionPre() {
    if (IsLoading()) return;
    TrialLesson::StopAudio();
    LoadingCtrl::getInstance().RemoveScene();
    const std::string& scene = Scene::Name();
    if (scene == TrialLesson::kVideoScene && ChineseIndex == 1) {
        LoadFirstScene();
        // Set after the restart, so the banner drops the step pictures of the first character.
        SetLevelBannerStatus(LevelBannerStatus::Open);
    } else if (scene == TrialLesson::kVideoScene) {
        // Lowered before the load, which takes its scene from the index. If that practice scene is
        // missing, LeavePractise raises the index again and the same character's video returns.
        --ChineseIndex;
        LoadPractiseScene();
    } else if (scene.starts_with(ChineseAppConst::WriteSceneName)) {
        LoadCharacter();
    } else if (scene.starts_with(ChineseAppConst::PractiseSceneName)) {
        LoadWriteScene();
    } else {
        // The way back out of the game: the practice scene needs its own assembly, and the game's
        // prompt panels would otherwise stay over it.
        DropScripts();
        HideSpell();
        HideWord();
        LoadPractiseScene();
    }
}

void ChineseSceneHelper::ActionNext() {
    if (IsLoading()) return;
    TrialLesson::StopAudio();
    const std::string& scene = Scene::Name();
    if (scene == TrialLesson::kVideoScene) {
        // Skipping the opening video is free. Skipping a later one is remembered, and it counts in
        // the stars.
        haveSkin |= IsAfterOpeningVideo();
        // The scene after the video was requested together with it, so there is nothing new to
        // load here.
        return GoLoading();
    }
    // Leaving any other scene by the arrow also counts as skipping.
    haveSkin = true;
    LoadingCtrl::getInstance().RemoveScene();
    if (scene.starts_with(ChineseAppConst::WriteSceneName)) {
        LoadPractiseScene();
    } else if (scene.starts_with(ChineseAppConst::PractiseSceneName)) {
        LeavePractise();
    } else if (const int number = TrialLesson::SceneNumber(scene); number > 0) {
        // From game scene 2 this leads to 3. A name that gives no positive number leads nowhere.
        LoadScene(Format("{}{}", ChineseAppConst::GameSceneName, number + 1), true);
    }
}

// The practice scene is handed over as the action of the coin show, so it isn't requested here
// directly.
void ChineseSceneHelper::CompleteWrite() { ShowGoldCollector(kCoinsForStep, 0, &LoadPractiseScene); }

// Before the last character the coins lead straight to the next one. At the last, the banner marks
// its card as done and the book plays first. LeavePractise then finds the index at kCharacterCount
// and starts the game.
void ChineseSceneHelper::CompletePractise() {
    ShowGoldCollector(kCoinsForStep, 0, [] {
        if (ChineseIndex < ChineseService::kCharacterCount) return LeavePractise();
        SetLevelBannerStatus(LevelBannerStatus::CompleteLesson);
        if (levelBannerScript) levelBannerScript->ShowBook(&LeavePractise);
    });
}

void ChineseSceneHelper::Complete() {
    // Further calls return here, so the coins are given once. ResetValue opens it again for a new
    // run.
    if (std::exchange(isComplete, true)) return;
    LevelSceneHelper::ForbidPauseScene = true;
    // With 3 wrong answers for character 1 and 2 for character 4, just character 1 is missed. That
    // leaves 4 known and 12 coins. A character without an entry counts as known.
    const auto missed = std::ranges::count_if(dicWrong, [](auto entry) { return entry.second > kMostWrongForCoins; });
    const int known = ChineseService::kCharacterCount - static_cast<int>(missed);
    const Action close = [] { LoadVideo(kClosingVideo, true); };
    // With nothing known there are no coins to show, so the closing video starts at once.
    known > 0 ? ShowGoldCollector(kCoinsForCharacter * known, 0, close) : close();
}

// Adds up the wrong answers of all characters and turns them, together with haveSkin, into stars.
// Gold and Star are set before the final panel is asked for, and that appears after half a second.
void ChineseSceneHelper::CompleteLevel() {
    int wrongAnswers = 0;
    for (const auto& [character, count] : dicWrong) wrongAnswers += count;
    Gold = kLevelGold;
    Star = TrialLesson::Stars(wrongAnswers, haveSkin);
    CloseLevelBanner();
    ShowLevelOver();
}

void ChineseSceneHelper::ShowGoldCollector(int gold_count, int anim, Action sender, bool lastScene, bool showCanvas) {
    // Pausing stays forbidden from here on, until LoadSceneComplete allows it again after the next
    // scene.
    LevelSceneHelper::ForbidPauseScene = true;
    TrialLesson::NoteGold(dicGold, gold_count);
    ShowGoldReward(gold_count, anim, std::move(sender), lastScene, showCanvas);
}

// The strip gets the four static actions for its buttons. The status is set just when Add gives
// back a banner.
void ChineseSceneHelper::AddLevelBanner() {
    const auto banner = Strip().Add("LevelBanner", &ActionBack, &ActionReset, &ActionPre, &ActionNext);
    if (banner) banner->SetStatus(LevelBannerStatus::Open);
}

void ChineseSceneHelper::SetLevelBannerStatus(LevelBannerStatus status) {
    if (levelBannerScript) levelBannerScript->SetStatus(status);
}

void ChineseSceneHelper::ShowLevelBanner() { Strip().Show(); }

void ChineseSceneHelper::HideLevelBanner() { Strip().Hide(); }

void ChineseSceneHelper::HideLevelBannerNoStatus() { Strip().HideNoStatus(); }

void ChineseSceneHelper::CloseLevelBanner() { Strip().Close(); }

void ChineseSceneHelper::ShowSpell(const std::string& picName) {
    if (levelBannerScript) levelBannerScript->ShowSpell(picName);
}

void ChineseSceneHelper::StopSpell() {
    if (levelBannerScript) levelBannerScript->levelSpell->StopSpell();
}

void ChineseSceneHelper::HideSpell() {
    if (levelBannerScript) levelBannerScript->HideSpell();
}

// Without a banner nothing plays and the action isn't run.
void ChineseSceneHelper::PlaySpellPath(Handle<AudioSource> source, const std::string& audioPath, Action actionPlayEnd) {
    if (levelBannerScript) levelBannerScript->levelSpell->PlayAudioPath(source, audioPath, std::move(actionPlayEnd));
}

void ChineseSceneHelper::PlaySpellClip(Handle<AudioSource> source, Clip clip, Action actionPlayEnd) {
    if (levelBannerScript) levelBannerScript->levelSpell->PlayAudioClip(source, clip, std::move(actionPlayEnd));
}

void ChineseSceneHelper::ShowWord(const std::string& firstWord, const std::string& secondWord, int studyIndex) {
    if (levelBannerScript) levelBannerScript->ShowWord(firstWord, secondWord, studyIndex);
}

void ChineseSceneHelper::StopWord() {
    if (levelBannerScript) levelBannerScript->levelWord->StopWord();
}

void ChineseSceneHelper::AnswerRightWord() {
    if (levelBannerScript) levelBannerScript->levelWord->AnswerRight();
}

void ChineseSceneHelper::HideWord() {
    if (levelBannerScript) levelBannerScript->HideWord();
}

void ChineseSceneHelper::PlayWordPath(Handle<AudioSource> source, const std::string& audioPath, Action actionPlayEnd) {
    if (levelBannerScript) levelBannerScript->levelWord->PlayAudioPath(source, audioPath, std::move(actionPlayEnd));
}

void ChineseSceneHelper::PlayWordClip(Handle<AudioSource> source, Clip clip, Action actionPlayEnd) {
    if (levelBannerScript) levelBannerScript->levelWord->PlayAudioClip(source, clip, std::move(actionPlayEnd));
}

// Uses the word panel as a plain player, so the clip doesn't replace the question that is
// repeated. The action is dropped when that panel is hidden.
void ChineseSceneHelper::PlayClip(Handle<AudioSource> source, Clip clip, Action actionPlayEnd) {
    if (levelBannerScript) levelBannerScript->levelWord->PlayAudio(source, clip, std::move(actionPlayEnd));
}

// Ends in a slash, so a file name can be added directly.
std::string ChineseSceneHelper::GetGameCommonPath() {
    return RecommendResService::getInstance().GetGamePath(LevelId) + "Common/";
}

void ChineseHotPatchCtrl::LoadSceneComplete() {
    using enum LevelBannerStatus;
    // Lifts the ban that the coin show or Complete has set.
    LevelSceneHelper::ForbidPauseScene = false;
    // The banner's status follows from the scene's name: writing is tested first, then practice,
    // and anything else in this module is the game. Items of other modules leave the status alone.
    if (ModuleName == ChineseAppConst::LevelModuleName) {
        const auto isA = [&](const char* kind) { return SceneName.find(kind) != std::string::npos; };
        ChineseSceneHelper::SetLevelBannerStatus(isA(ChineseAppConst::WriteSceneName)      ? Write
                                                 : isA(ChineseAppConst::PractiseSceneName) ? Practise
                                                                                           : Game);
    }
    AnnounceScene();
    // Cleared last, so a load or an arrow that comes in during AnnounceScene is still refused.
    LoadingCtrl::getInstance().IsLoading = false;
}

}  // namespace pomari::lessons
