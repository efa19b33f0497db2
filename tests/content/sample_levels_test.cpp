/*
 * Unpacks each sample level listed in the content catalogue, plays it to its end and checks that
 * the game counts as complete. The test runs once per subject, and `Play` carries one level from
 * its first scene to the return to `LevelScene`.
 */
#include "engine/core/json.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "lessons/level_scene_helper.h"
#include "loading/loading_ctrl.h"
#include "packages/file_util.h"
#include "packages/path_helper.h"
#include "server/progress_service.h"
#include "support/lesson_test.h"

namespace pomari {
namespace {

/// Plays one subject's sample levels from their packages.
class SampleLevelsTest : public test::LessonTest, public testing::WithParamInterface<int> {
protected:
    void Play(int gameId, const std::string& package) {
        packages::FileUtil::Upzip(package, packages::PathHelper::GetLevelPath(gameId));
        lessons::LevelSceneHelper::GameId = gameId;
        lessons::LevelSceneHelper::LoadFirstScene();
        ASSERT_TRUE(StepUntil([] { return Scene::Name() == "scene_1"; }));
        StepSeconds(10);
        ASSERT_FALSE(SceneObject::Find("Lit")) << "a round was won by itself";

        // Tries until the object that ends the level appears, 60 times at most, so a level that
        // cannot be won fails instead of hanging. Input waits for loading to finish.
        for (int attempt = 0; attempt < 60 && !SceneObject::Find("fqfq"); ++attempt) {
            ASSERT_TRUE(StepUntil([] { return !loading::LoadingCtrl::getInstance().IsLoading; }));
            TryEverything();
        }
        ASSERT_TRUE(SceneObject::Find("fqfq"));
        StepSeconds(3);
        Tap(OnScreen(SceneObject::Find("fqfq")->Position()));
        ASSERT_TRUE(StepUntil([] { return Scene::Name() == "LevelScene"; }));
        Step(2);
        EXPECT_TRUE(server::ProgressService::getInstance().CompleteGame(gameId));
    }
};

TEST_P(SampleLevelsTest, EveryLevelCanBePlayedToItsEnd) {
    // An empty scene is enough here, as `Play` only checks that the level returns to it.
    AddAsset("Scenes/LevelScene.json", R"({"objects": []})");
    const std::string content = application::ProgramFolder() + "/content/";
    const Json catalogue = ParseJson(files::Read(content + "catalogue.json").value());
    int played = 0;
    for (const Json& level : catalogue["levels"]) {
        // The hundreds of the id give the subject: 203 / 100 is 2.
        if (level["game_id"].get<int>() / 100 != GetParam()) continue;
        SCOPED_TRACE(level["game_id"].dump());
        ASSERT_NO_FATAL_FAILURE(Play(level["game_id"], content + level["file"].get<std::string>()));
        ++played;
    }
    EXPECT_EQ(played, 10);
}

// The end of the range is excluded, so the subjects are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Subjects, SampleLevelsTest, testing::Range(1, 5));

}  // namespace
}  // namespace pomari
