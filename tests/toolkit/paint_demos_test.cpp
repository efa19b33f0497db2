/*
 * Runs the painting demo scenes as a player would: load a scene, drag across its canvas, press its
 * buttons, and compare pixels of screenshots taken before and after. `Paint` and `Shown` share the
 * point kMiddle, so the tests look at a spot that the drag has crossed. Two tests go further and
 * work on the painter itself or on the text of the scene file.
 */
#include "engine/assets/text_asset.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "toolkit/paint/painter.h"
#include "toolkit/paint/render_texture_painter.h"

namespace pomari::toolkit {
namespace {

class PaintDemosTest : public test::EngineTest {
protected:
    void Open(const char* scene) {
        Scene::Load(scene);
        Step(12);
    }
    void Paint() { Drag(kMiddle, kMiddle + Vec2(120, 0)); }
    /// Where `Paint` begins, or that far above it.
    Color Shown(int above = 0) { return Screenshot().At(kMiddle.x + 4, kMiddle.y + above); }

    // The comma operator opens the window before screen::Size() is read. Y grows upwards, so the
    // point lies 40 pixels below the centre.
    const Vec2 kMiddle = (OpenWindow(), screen::Size() / 2.0f - Vec2(0, 40));
};

TEST_F(PaintDemosTest, EveryDemoPaintsUnderTheFingerOnlyAndLeadsHome) {
    // An empty scene stands at the path that btnBack leads to, so the way home can be checked by
    // name alone.
    AddAsset("Scenes/SchoolScene.json", R"({"objects": []})");
    for (const char* scene : {"PaintBoard", "PaintBoard2", "PaintBoardUI", "PaintLayer", "PaintScribble",
                              "PaintScribble2", "PaintScratch", "PaintScratch2", "Paint3D", "PaintMask"}) {
        Open(scene);
        // Both colours are taken before the drag. The second lies 100 pixels above the stroke and
        // must stay as it was.
        const Color under = Shown(), aside = Shown(100);
        Paint();
        EXPECT_NE(Shown(), under) << scene;
        EXPECT_EQ(Shown(100), aside) << scene;
        Tap("btnBack");
        EXPECT_EQ(Scene::Name(), "SchoolScene") << scene;
    }
}

TEST_F(PaintDemosTest, TheBoardsToolsChooseAColourEraseAndClear) {
    for (const char* scene : {"PaintBoard", "PaintBoardUI"}) {
        Open(scene);
        Tap("Paints/sky");
        Paint();
        EXPECT_GT(Shown().b, Shown().r + 0.4f) << scene;
        Tap("btnClear");
        EXPECT_EQ(Shown(), kWhite) << scene;
        Paint();
        // The eraser is dragged along the same path as the stroke, so the sampled pixel must
        // return to white.
        Tap("Eraser");
        Paint();
        EXPECT_EQ(Shown(), kWhite) << scene;
    }
}

TEST_F(PaintDemosTest, ScratchingCountsAndStartsOver) {
    for (const char* scene : {"PaintScratch", "PaintScratch2"}) {
        Open(scene);
        // The cover's colour is kept before scratching, because the reset below is judged by its
        // return.
        const Color cover = Shown();
        Paint();
        EXPECT_GT(SceneObject::Find("Bar")->Size().x, 5) << scene;
        Tap("btnReset");
        EXPECT_EQ(Shown(), cover) << scene;
        EXPECT_EQ(SceneObject::Find("Progress")->Get<Text>()->text, "Progress:0%") << scene;
    }
}

TEST_F(PaintDemosTest, TheSelfMadeCanvasCanBeResizedDisposedAndMadeAgain) {
    Open("PaintBoard");
    Paint();
    RenderTexturePainter& painter = *SceneObject::FindFirst<RenderTexturePainter>();
    // The width is taken but a height of 1 is not: the texture measures 300 by 512 afterwards.
    painter.SetCanvasSize(300, 1);
    EXPECT_EQ(painter.renderTexture()->Size(), Vec2(300, 512));
    EXPECT_NE(Shown(), kWhite);

    // A weak pointer does not keep the texture alive, so it expires once Dispose has led to the
    // last owner letting go.
    const std::weak_ptr canvas = painter.renderTexture();
    painter.Get<SceneScript>()->SetEnabled(false);
    painter.Dispose();
    Step();
    EXPECT_TRUE(canvas.expired());
    painter.Init();
    painter.ClickDraw(kMiddle);
    EXPECT_NE(Shown(), kWhite);
}

TEST_F(PaintDemosTest, APainterWithoutItsPenMaterialIsNamedInTheLogAndTheBoardGoesOn) {
    using testing::Contains;
    using testing::HasSubstr;
    AddAsset("Scenes/SchoolScene.json", R"({"objects": []})");
    for (const std::string scene : {"PaintBoard2", "PaintBoardUI"}) {
        const std::string file = "Scenes/" + scene + ".json";
        std::string text = resources::Source()->Require<TextAsset>(file)->text;
        // The entry must stand in the file exactly like this, comma included. Otherwise `find`
        // returns npos and `erase` throws std::out_of_range.
        text.erase(text.find(R"("penMat": "Materials/Pen",)"),
                   std::string_view(R"("penMat": "Materials/Pen",)").size());
        // The altered text goes under the scene's own path, so that `Open` loads it.
        AddAsset(file, text);
        Open(scene.c_str());
        Paint();
        // The errors are taken once into a variable because two expectations search the same list.
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Contains(HasSubstr("Pen And CanvasMat is Null."))) << scene;
        EXPECT_THAT(errors,
                    Contains(HasSubstr(SceneObject::FindFirst<Painter>()->Owner().Path() + " has no pen material")))
            << scene;
        Tap("btnBack");
        EXPECT_EQ(Scene::Name(), "SchoolScene") << scene;
        TakeErrors();
    }
}

}  // namespace
}  // namespace pomari::toolkit
