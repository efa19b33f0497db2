/*
 * Queues the pinyin lesson's opening videos and its tracing scenes through the shared TrialLesson
 * items, and offers these steps to scripts by name.
 */
#include "lessons/drivers/spell_scene_helper.h"

#include "packages/recommend_res_service.h"

namespace pomari::lessons {
namespace {

const Registration<SpellSceneHelper> kRegistration("SpellSceneHelper");

constexpr std::array kWriteScenes{"writescene_1", "writescene_2", "writescene_3"};

}  // namespace

void SpellSceneHelper::Describe(Type<SpellSceneHelper>& type) {
    DescribeDriver(type);
    type.Function("LoadFirstScene", &LoadFirstScene)
        .Function("LoadWriteScene", &LoadWriteScene)
        .Function("CompleteLevel", &CompleteLevel, {"videoName"})
        // Scripts call this under every driver; this one has nothing to do for it.
        .Function("Complete", [] {});
}

TrialLesson SpellSceneHelper::Lesson() {
    return {.levelId = LevelId, .cover = loading::LoadingType::TransitionSpell, .actionBack = &ActionBack};
}

void SpellSceneHelper::LoadFirstScene() {
    // The videos go in before the tracing item so that they play first; TrialLesson::Load, at the
    // end of LoadWriteScene, starts the queue.
    LoadVideo(Names{"open.mp4", "lesson_1.mp4"}, false);
    LoadWriteScene();
}

void SpellSceneHelper::LoadWriteScene() {
    const std::string folder = packages::RecommendResService::getInstance().GetWriteAssetBundlePath(LevelId);
    const auto item = Lesson().Item(kWriteScenes.front());
    // Names are appended without a separator, so the folder has to bring its own. The item opens
    // writescene_1, while ScenePathList carries all three paths.
    item->AssetPath = folder + "writeresources";
    for (const char* scene : kWriteScenes) item->ScenePathList.push_back(folder + scene);
    TrialLesson::Load(item);
}

}  // namespace pomari::lessons
