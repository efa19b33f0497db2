/*
 * Checks, by rendered pixels and by draw order, what covers what on the screen. One helper builds
 * a board that fills the view, and another recolors it and compares two screenshots to tell
 * whether it can be seen. The first test uses both for each screen shape, with a level end and
 * then a gold reward on top. The second reads the draw list of the level list scene instead.
 */
#include "support/screen_shapes.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lessons/gold/gold_reward.h"
#include "shell/game_manager.h"
#include "support/engine_test.h"

namespace pomari::lessons {
namespace {

class ScreenShapesTest : public test::EngineTest {
protected:
    ScreenShapesTest() {
        AddAsset("Scenes/Empty.json", R"({"objects": []})");
        shell::GameManager::EnsureExists();
    }

    /// A game under way, which fills the screen.
    void PlayAGame() {
        Build(R"({"name": "Main Camera", "position": [0.5, 0, -10], "components": {"Camera": {}}})");
        board =
            Build(R"({"name": "Game", "components": {"Canvas": {"mode": "camera", "sortingOrder": 10}}, "children": [
            {"name": "Board", "anchor": "stretch", "components": {"Image": {"color": "#FF00FF"}}}]})")
                ->Child("Board")
                ->Get<Image>();
    }

    /// Whether a change of what the game shows would show on the screen now.
    bool ShowsTheGame() {
        // Nothing may step between the two pictures, as any other movement would count as a
        // visible change. The board gets its color back, so the check can be repeated.
        const Bitmap before = Screenshot();
        const Color color = std::exchange(board->color, kGreen);
        const bool shows = Screenshot().rgba != before.rgba;
        board->color = color;
        return shows;
    }

    static constexpr Color kGreen{0, 1, 0, 1};
    Handle<Image> board;
};

TEST_F(ScreenShapesTest, TheLevelEndAndTheGoldRewardStandOnAStageOfTheirOwn) {
    for (const auto& shape : test::kScreenShapes) {
        SCOPED_TRACE(shape[0]);
        test::UseScreen(shape);
        PlayAGame();
        Step();
        // Without this, the later checks could pass because the board never showed at all.
        ASSERT_TRUE(ShowsTheGame());
        const Handle<SceneObject> levelEnd = Instantiate("Prefabs/LevelEnd");
        StepSeconds(1);
        EXPECT_FALSE(ShowsTheGame()) << "the level shows behind its end";
        levelEnd->Destroy();

        ShowGoldReward(1, 0, {}, false, true);
        StepSeconds(1);
        EXPECT_FALSE(ShowsTheGame()) << "the lesson shows behind its reward";
        // The next shape starts from the empty scene, so that boards and stages do not pile up.
        Scene::Load("Empty");
        Step();
    }
}

TEST_F(ScreenShapesTest, TheLevelListsNamesAreDrawnInFrontOfItsMascot) {
    Scene::Load("LevelScene");
    Step(3);
    // The scene cannot reach a server here; only its layout counts.
    TakeErrors();
    const DrawList list = DrawList::ForDrawing();
    const auto& drawn = list.Items();
    // The position in the list stands for depth: a later item is drawn over an earlier one.
    const auto place = [&](const Visual* visual) {
        return std::ranges::find(drawn, visual, &DrawList::Item::visual) - drawn.begin();
    };
    const auto mascot = place(&*SceneObject::Find("zuv/Figure")->Get<Visual>());
    int names = 0;
    for (const Handle<Text>& text : SceneObject::Find("levelItems")->GetAllBelow<Text>()) {
        if (!text->Owner().Path().ends_with("/Board/Text")) continue;
        EXPECT_GT(place(&*text), mascot) << text->Owner().Path();
        ++names;
    }
    // A path filter that matched nothing would otherwise let the test pass with no comparison
    // made.
    EXPECT_EQ(names, 10);
}

}  // namespace
}  // namespace pomari::lessons
