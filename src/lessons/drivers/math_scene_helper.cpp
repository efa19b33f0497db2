/*
 * Runs the maths trial lesson: scene_1, the lesson video, scene_2 and the numbered scenes after
 * it, then the closing video. The tool strip's buttons move between these steps, working out the
 * neighbour from the current scene's name. Wrong answers and gold are tallied by scene along the
 * way and added up at the end. Scenes load with a controller that brings the strip up to date once
 * they are ready.
 */
#include "lessons/drivers/math_scene_helper.h"

#include "engine/core/format.h"
#include "lessons/drivers/lesson_strip.h"
#include "lessons/panels/level_tool.h"
#include "loading/loading_ctrl.h"

namespace pomari::lessons {
namespace {

using loading::LoadingCtrl;
using enum LevelTool::LevelToolStatus;

const Registration<MathSceneHelper> kRegistration("MathSceneHelper");

constexpr int kFinalCoins = 5;
/// The scene that follows the lesson video.
constexpr int kSceneAfterVideo = 2;

std::string SceneName(int number) { return Format("scene_{}", number); }

int Sum(const MathSceneHelper::Tally& tally) {
    int sum = 0;
    for (const auto& [scene, count] : tally) sum += count;
    return sum;
}

void PlayLessonVideo() { MathSceneHelper::LoadVideoAndScene("lesson.mp4", SceneName(kSceneAfterVideo)); }

// The returned object only refers to the driver's two static fields, so making a new one for each
// call loses nothing.
LessonStrip<LevelTool> Strip() { return {MathSceneHelper::levelToolScript, MathSceneHelper::isShowingLevelTool}; }

void AbandonStep() {
    TrialLesson::StopAudio();
    LoadingCtrl::getInstance().RemoveScene();
}

}  // namespace

void MathSceneHelper::Describe(Type<MathSceneHelper>& type) {
    DescribeDriver(type);
    DescribeTips(type);
    type.Variable("levelName", &levelName)
        .Variable("levelToolScript", &levelToolScript)
        .Variable("dicWrong", &dicWrong)
        .Variable("dicGold", &dicGold)
        .Variable("haveSkin", &haveSkin)
        .Variable("isShowingLevelTool", &isShowingLevelTool)
        .Function("LoadFirstScene", &LoadFirstScene, {{"name", std::string()}})
        .Function("Complete", &Complete)
        .Function("SetWrong", &SetWrong, {"num"})
        .Function("EnablePlayBgAudio", &EnablePlayBgAudio)
        .Function("AddLevelTool", &AddLevelTool)
        .Function("SetLevelToolStatus", &SetLevelToolStatus, {"sceneName"})
        .Function("ShowLevelTool", &ShowLevelTool)
        .Function("HideLevelTool", &HideLevelTool)
        .Function("HideLevelToolNoStatus", &HideLevelToolNoStatus)
        .Function("CloseLevelTool", &CloseLevelTool)
        .Function("IsShowToolPanel", &IsShowToolPanel)
        // Scripts call these under every driver; this one has nothing to do for them.
        .Function("SetSceneProgress", [](int, int) {}, {"totalNum", "finishNum"})
        .Function("GoMainScene", [] {});
}

TrialLesson MathSceneHelper::Lesson() {
    return {.levelId = LevelId,
            .cover = loading::LoadingType::TransitionMath,
            .actionBack = &ActionBack,
            .actionReset = &ActionReset,
            .hasOwnWayBack = true};
}

// The tallies are cleared before the first scene loads, so a restart doesn't add to the earlier
// run. ActionReset passes no name and so keeps the title.
void MathSceneHelper::LoadFirstScene(const std::string& name) {
    if (!name.empty()) levelName = name;
    Gold = 0;
    haveSkin = false;
    dicWrong.clear();
    dicGold.clear();
    LoadScene(SceneName(1), false);
}

// Hides the base version in order to pass MathHotPatchCtrl, which updates the strip after the
// load. LoadVideoAndScene and the script binding also reach this one, as they go through the
// driver type.
void MathSceneHelper::LoadScene(const std::string& sceneName, bool /*immediately*/) {
    TrialLesson::Load(Lesson().GameItem(sceneName, std::make_shared<MathHotPatchCtrl>()));
}

void MathSceneHelper::Complete() { ShowGoldCollector(kFinalCoins, 0, &FinishLesson); }

// Replaces Gold with the sum over the scenes: entries of 3 and 5 give 8. This runs as the reward's
// callback, after the final coins were noted.
void MathSceneHelper::FinishLesson() {
    Gold = Sum(dicGold);
    Star = TrialLesson::Stars(Sum(dicWrong), haveSkin);
    HideTips();
    if (levelToolScript) levelToolScript->SetStatus(End, GetTotalScene());
    LoadVideo("end.mp4", true);
}

// The gold is noted before the callback is handed on, so a callback that adds up dicGold finds
// this reward counted.
void MathSceneHelper::ShowGoldCollector(int gold_count, int anim, Action sender, bool lastScene, bool showCanvas) {
    TrialLesson::NoteGold(dicGold, gold_count);
    ShowGoldReward(gold_count, anim, std::move(sender), lastScene, showCanvas);
}

// The first call in a scene stores 1 whatever num is, and later calls can only lower the entry:
// after a first call, 3 leaves it at 1 and 0 brings it to 0.
void MathSceneHelper::SetWrong(int num) {
    const auto [entry, isFirst] = dicWrong.try_emplace(Scene::Name(), 1);
    if (!isFirst) entry->second = std::min(entry->second, num);
}

// Closing the strip also empties its handle, so the next lesson makes a new one with its own
// title.
void MathSceneHelper::ActionBack() {
    CloseLevelTool();
    Lesson().Leave();
}

void MathSceneHelper::ActionReset() {
    LoadingCtrl::getInstance().RemoveScene();
    LoadFirstScene();
}

// The video has no number of its own, so both sides of it are special cases: from the video back
// to scene_1, and from scene_2 back to the video. Further on the number just drops, as from
// scene_5 to scene_4. In scene_1 nothing is loaded.
void MathSceneHelper::ActionPre() {
    AbandonStep();
    const int number = TrialLesson::SceneNumber(Scene::Name());
    if (Scene::Name() == TrialLesson::kVideoScene) {
        LoadScene(SceneName(kSceneAfterVideo - 1), false);
    } else if (number == kSceneAfterVideo) {
        PlayLessonVideo();
    } else if (number > kSceneAfterVideo) {
        LoadScene(SceneName(number - 1), false);
    }
}

void MathSceneHelper::ActionNext() {
    AbandonStep();
    // Going back doesn't clear this; it holds until LoadFirstScene and counts in the stars.
    haveSkin = true;
    const int number = TrialLesson::SceneNumber(Scene::Name());
    if (Scene::Name() == TrialLesson::kVideoScene) {
        LoadScene(SceneName(kSceneAfterVideo), false);
    } else if (number == kSceneAfterVideo - 1) {
        PlayLessonVideo();
    } else if (number > 0) {
        LoadScene(SceneName(number + 1), false);
    }
}

void MathSceneHelper::AddLevelTool() {
    const auto tool = Strip().Add("LevelTool", &ActionBack, &ActionReset, &ActionPre, &ActionNext);
    // A strip that already exists comes back as null here, so the title and the total are set just
    // once for each strip.
    if (!tool) return;
    tool->Show(levelName);
    tool->TotalScene = GetTotalScene();
}

void MathSceneHelper::SetLevelToolStatus(const std::string& sceneName) {
    if (!levelToolScript) return;
    if (sceneName == SceneName(1)) {
        levelToolScript->SetStatus(Know, 1);
    } else if (sceneName == TrialLesson::kVideoScene) {
        // The full name is needed because a plain Lesson would find this class's own function. The
        // video and scene_2 share position 2 on the strip.
        levelToolScript->SetStatus(LevelTool::LevelToolStatus::Lesson, kSceneAfterVideo);
    } else {
        levelToolScript->SetStatus(Game, TrialLesson::SceneNumber(sceneName));
    }
}

void MathSceneHelper::ShowLevelTool() { Strip().Show(); }

void MathSceneHelper::HideLevelTool() { Strip().Hide(); }

void MathSceneHelper::HideLevelToolNoStatus() { Strip().HideNoStatus(); }

void MathSceneHelper::CloseLevelTool() { Strip().Close(); }

bool MathSceneHelper::IsShowToolPanel() { return levelToolScript && levelToolScript->IsShowToolPanel(); }

// The strip has to be added first, since setting the status does nothing without one. Showing it
// brings back a strip that the previous step had hidden. IsLoading is cleared last, so the load
// still counts as running while the scene is announced.
void MathHotPatchCtrl::LoadSceneComplete() {
    MathSceneHelper::AddLevelTool();
    MathSceneHelper::SetLevelToolStatus(SceneName);
    MathSceneHelper::ShowLevelTool();
    AnnounceScene();
    LoadingCtrl::getInstance().IsLoading = false;
}

}  // namespace pomari::lessons
