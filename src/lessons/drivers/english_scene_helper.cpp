/*
 * Takes the English trial lesson from the card scene to the reading scene, each step queueing its
 * videos first and then the scene that starts the queue. LevelId has to be set before, since the
 * lesson, the path of the cards and the transition group are all worked out from it at the time of
 * the call.
 */
#include "lessons/drivers/english_scene_helper.h"

#include "loading/loading_ctrl.h"
#include "packages/recommend_res_service.h"

namespace pomari::lessons {
namespace {

const Registration<EnglishSceneHelper> kRegistration("EnglishSceneHelper");

constexpr int kLessonsInGroup = 5;
constexpr int kLastLesson = 20;

}  // namespace

void EnglishSceneHelper::Describe(Type<EnglishSceneHelper>& type) {
    DescribeDriver(type);
    type.Function("LoadCardScene", &LoadCardScene)
        .Function("LoadReadScene", &LoadReadScene)
        .Function("Complete", &Complete)
        .Function("GetTranstionType", &GetTranstionType)
        // Scripts call these under every driver; this one has nothing to do for them.
        .Function("CompleteLevel", [] {})
        .Function("GoMainScene", [] {});
}

TrialLesson EnglishSceneHelper::Lesson() {
    return {.levelId = LevelId, .cover = loading::LoadingType::TransitionEnglish, .actionBack = &ActionBack};
}

void EnglishSceneHelper::LoadCardScene() {
    Gold = 0;
    LoadVideo(Names{"scene_1.mp4", "lesson.mp4"}, false);
    // The item's own path is replaced before the load, because the cards lie in the folder that
    // the package service gives for this lesson.
    const auto item = Lesson().Item("ClickCard");
    item->AssetPath = packages::RecommendResService::getInstance().GetCardAssetBundlePath(LevelId) + "levelresources";
    item->clearMainResources = true;
    TrialLesson::Load(item);
}

void EnglishSceneHelper::LoadReadScene() {
    LoadVideo(Names{"scene_2.mp4", "scene_3.mp4"}, false);
    LoadScene("scene_1", false);
}

void EnglishSceneHelper::ActionReset() {
    loading::LoadingCtrl::getInstance().RemoveScene();
    LoadCardScene();
}

// Lesson 5 gives (5 - 1) / 5 = 0 and lesson 6 gives 1. An id outside 1 to 20 gives 0, the same as
// the first group.
int EnglishSceneHelper::GetTranstionType() {
    return LevelId < 1 || LevelId > kLastLesson ? 0 : (LevelId - 1) / kLessonsInGroup;
}

}  // namespace pomari::lessons
