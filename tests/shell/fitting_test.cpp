/*
 * Checks how panels and world objects are fitted to screens of different shapes, and the bounds of
 * a few small helpers. The fitting tests set the screen size first, since the fitting depends on
 * it, and compare the results with worked figures.
 */
#include "shell/application_util.h"
#include "shell/data_helper.h"
#include "shell/fitting/canvas_fixed.h"
#include "shell/fitting/screen_fixed_util.h"
#include "support/engine_test.h"

namespace pomari::shell {
namespace {

class FittingTest : public test::EngineTest {
protected:
    static void SetScreen(Vec2 size) {
        application::Current().screenWidth = static_cast<int>(size.x);
        application::Current().screenHeight = static_cast<int>(size.y);
    }

    const Handle<SceneObject> camera = Build(R"({"name": "camera", "components": {"Camera": {}}})");
};

TEST_F(FittingTest, PanelsAreSizedForTheDisplaysShape) {
    // From 16:9 upwards the video stays at 1366 by 768. On narrower screens its width is 768 times
    // the screen's ratio, and its height that width over 1.77: 1920 by 1200 gives 1228.8 and
    // 694.2. The plain panel keeps its built width of 10 there.
    const struct {
        Vec2 screen;
        float panelWidth;
        Vec2 video;
    } cases[] = {
        {{1920, 1080}, 1366, {1366, 768}},   {{2160, 1080}, 1536, {1366, 768}},   {{2340, 1080}, 1660, {1366, 768}},
        {{2048, 1536}, 1024, {1024, 578.5}}, {{1920, 1200}, 10, {1228.8, 694.2}},
    };
    for (const auto& [screen, panelWidth, video] : cases) {
        SetScreen(screen);
        const auto panel = Build(R"({"name": "panel", "size": [10, 768], "components": {"CanvasFixed": {}}})");
        const auto videoPanel = Build(R"({"name": "video", "components": {"VideoCanvasFixed": {}}})");
        Step();
        EXPECT_EQ(panel->Size(), Vec2(panelWidth, 768));
        // The component sizes its panel within one frame and is then gone.
        EXPECT_FALSE(panel->Get<CanvasFixed>());
        EXPECT_LT(glm::distance(videoPanel->Size(), video), 0.1f) << screen.x;
    }
}

TEST_F(FittingTest, WorldObjectsKeepToTheirSideOfAWiderScreen) {
    SetScreen({1440, 720});
    camera->SetPosition({5, 0, -10});
    // Both objects stand left of the camera at x = 5, yet one moves 2.4 to the right and the other
    // 2.4 to the left, so the camera's place does not decide the side. The height is kept, and z
    // goes from 3 to 0.
    for (const auto& [from, to] : {std::pair{4.0f, 6.4f}, {0.0f, -2.4f}}) {
        SceneObject& object = SceneObject::Create("object");
        object.SetPosition({from, 1, 3});
        ScreenFixedUtil::Fixed(object);
        EXPECT_LT(glm::distance(object.Position(), Vec3(to, 1, 0)), 1e-4f);
    }
}

TEST(ApplicationUtilTest, LevelsAndNumeralsAtTheirBounds) {
    for (const auto& [level, category] :
         {std::pair{-9, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3}, {16, 4}, {99, 4}}) {
        EXPECT_EQ(ApplicationUtil::GetCategory(level), category);
    }
    EXPECT_EQ(ApplicationUtil::GetChineseNum(20), "二十");
    // Joined so that one check shows both out-of-range numbers to give an empty text.
    EXPECT_EQ(ApplicationUtil::GetChineseNum(21) + ApplicationUtil::GetChineseNum(-1), "");
}

TEST(DataHelperTest, EveryNumberLeavesItsPlace) {
    // Of the 24 orders of four numbers only 9 leave none in its place, so a plain shuffle would
    // hardly pass 50 rounds.
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> numbers = DataHelper::GetRandomArray(4);
        EXPECT_THAT(numbers, testing::UnorderedElementsAre(1, 2, 3, 4));
        for (int i = 0; i < 4; ++i) EXPECT_NE(numbers[i], i + 1);
    }
}

}  // namespace
}  // namespace pomari::shell
