#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace pomari::lessons {
namespace {

using ScreenShapesTest = test::EngineTest;

TEST_F(ScreenShapesTest, TheLevelListsNamesAreDrawnInFrontOfItsMascot) {
    Scene::Load("LevelScene");
    Step(3);
    // The scene cannot reach a server here; only its layout counts.
    TakeErrors();
    const DrawList list = DrawList::ForDrawing();
    const auto& drawn = list.Items();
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
    EXPECT_EQ(names, 10);
}

}  // namespace
}  // namespace pomari::lessons
