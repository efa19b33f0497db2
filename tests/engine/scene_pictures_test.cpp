/*
 * Loads two scenes that differ in one sprite: the good one must come up with its pictures at their
 * own sizes, and the one with an undecodable picture must leave the current scene in place and log
 * a single error.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/colors.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

using ScenePicturesTest = test::EngineTest;

TEST_F(ScenePicturesTest, ASceneFindsItsPicturesDecodedAndADamagedOneIsReportedOnce) {
    AddAsset("Pictures/wide.png", Bitmap(4, 2, test::kRed).EncodePng());
    AddAsset("Pictures/tall.png", Bitmap(2, 4, test::kBlue).EncodePng());
    // Has the extension of a PNG but not its signature, so the file is found and then fails to
    // decode.
    AddAsset("Pictures/broken.png", "<svg/>");
    // Names with a folder in them that are no pictures, one of them leading out of every folder.
    const auto scene = [](const std::string& second) {
        return R"({"objects": [{"name": "first", "components": {"SpriteRenderer": {"sprite": "Pictures/wide"}}},
            {"name": "second", "components": {"SpriteRenderer": {"sprite": ")" +
               second + R"("}}}, {"name": "Pictures/none"}, {"name": "../../outside"}]})";
    };
    AddAsset("Scenes/whole.json", scene("Pictures/tall"));
    AddAsset("Scenes/damaged.json", scene("Pictures/broken"));

    const SceneLoad load = Scene::LoadAsync("whole");
    ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
    // The scene is looked at one frame after the load is done, so the switch need not happen in
    // that same frame.
    Step();
    ASSERT_EQ(Scene::Name(), "whole");
    EXPECT_EQ(SceneObject::Find("first")->Get<SpriteRenderer>()->sprite->Size(), Vec2(4, 2));
    EXPECT_EQ(SceneObject::Find("second")->Get<SpriteRenderer>()->sprite->Size(), Vec2(2, 4));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    Scene::Load("damaged");
    Step();
    // A failed load must not replace the running scene.
    EXPECT_EQ(Scene::Name(), "whole");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

}  // namespace
}  // namespace pomari
