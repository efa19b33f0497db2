/*
 * Tests a Painter and a PainterProgressChecker that sit on one object, by calling their drawing
 * methods directly instead of sending pointer events. The fixture prepares a blue source picture
 * and a template of four check points, `MakePainter` builds the board from them, and `Stroke`
 * feeds the same points to both components. Results are read from screenshots, from the canvas
 * texture or from the checker's progress.
 */
#include "toolkit/paint/painter.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/colors.h"
#include "support/engine_test.h"
#include "toolkit/paint/painter_progress_checker.h"

namespace pomari::toolkit {
namespace {

using test::IsColor;
using test::kBlue;
using test::kRed;

class PainterTest : public test::EngineTest {
protected:
    PainterTest() {
        OpenWindow();
        AddAsset("blue.png", Bitmap(4, 4, kBlue).EncodePng());
        // One unit is 100 pixels here, so the points lie at (-100, 100), (-50, 100), (0, 100) and
        // (100, -100) from the screen's centre. Three share a row and one is apart, which the
        // progress test relies on.
        AddAsset("line.json", R"({"checkPoints": [[-1, 1], [-0.5, 1], [0, 1], [1, -1]]})");
        Build(R"({"name": "camera", "components": {"Camera": {"background": "#FFFFFF"}}})");
    }

    /// A painter of 400 by 400 pixels in the middle of the screen, with a red pen 32 pixels wide.
    void MakePainter(const std::string& material, const std::string& fields) {
        // `fields` is pasted in after a comma, so it must hold at least one entry and must not end
        // in a comma.
        const auto object =
            Build(R"({"name": "board", "components": {"MeshRenderer": {"material": "Materials/)" + material + R"("},
            "Painter": {"penMat": "Materials/Pen", "canvasMat": "Materials/)" +
                  material + R"(", "isAutoInit": true, "m_sourceTex": "blue",
                        "m_renderTexWidth": 400, "m_renderTexHeight": 400, "m_penColor": "#FF0000", "brushScale": 0.5, )" +
                  fields + R"(},
            "ResizePainterQuad": {}, "PainterProgressChecker": {"checkData": "line"}}})");
        painter = object->Get<Painter>();
        checker = object->Get<PainterProgressChecker>();
        Step();
    }

    // Turns an offset from the screen's centre, with y upwards, into a screen position.
    static Vec2 At(float x, float y) { return screen::Size() / 2.0f + Vec2(x, y); }
    Color Seen(float x, float y) { return Screenshot().At(static_cast<int>(At(x, y).x), static_cast<int>(At(x, y).y)); }

    // Gives just the two end points, so whatever appears between them was filled in by the
    // painter. EndDraw on both components closes the stroke, and the next one starts apart from
    // it.
    void Stroke(Vec2 from, Vec2 to) {
        for (const Vec2 point : {from, to}) {
            painter->Drawing(point);
            checker->Drawing(point);
        }
        painter->EndDraw();
        checker->EndDraw();
    }

    Handle<Painter> painter;
    Handle<PainterProgressChecker> checker;
};

TEST_F(PainterTest, ALineAppearsUnderThePointerAndTheEraserTakesItAway) {
    MakePainter("LineCanvas", R"("paintType": "DrawLine")");
    for (const bool vector : {true, false}) {
        painter->useVectorGraphic = vector;
        // The same painter serves both rounds, so the eraser and the strokes of the round before
        // have to be undone first.
        painter->SetErase(false);
        painter->ClearCanvas();
        Stroke(At(-100, 100), At(100, 100));
        Stroke(At(100, -100), At(150, -100));
        // The pen reaches 16 pixels to each side of the line at y = 100. So 110 is red, 120 is
        // not, and the stroke also extends 10 pixels beyond its start at x = -100.
        EXPECT_THAT(Seen(0, 110), IsColor(kRed));
        EXPECT_THAT(Seen(-110, 100), IsColor(kRed));
        EXPECT_THAT(Seen(0, 120), IsColor(kWhite));
        EXPECT_THAT(Seen(100, 0), IsColor(kWhite)) << "two strokes are not joined";

        painter->SetErase(true);
        // The eraser comes down across the line at x = 0. The line is cut there, while x = 50 is
        // beyond the eraser's reach and stays red.
        Stroke(At(0, 150), At(0, 50));
        EXPECT_THAT(Seen(0, 100), IsColor(kWhite));
        EXPECT_THAT(Seen(50, 100), IsColor(kRed));
    }
}

TEST_F(PainterTest, ScribblingRevealsTheSourcePictureAndTheCanvasGoesWithThePainter) {
    // Holding the shared material keeps it alive to the end. A canvas left behind on it would then
    // fail to expire below.
    const auto shared = resources::Load<Material>("Materials/ScribbleCanvas");
    MakePainter("ScribbleCanvas", R"("paintType": "Scribble")");
    painter->ClickDraw(At(50, 50));
    EXPECT_THAT(Seen(50, 50), IsColor(kBlue));
    EXPECT_THAT(Seen(-50, -50), IsColor(kWhite));
    // Completing shows the source picture even at a point that no stroke has touched.
    painter->ShowScribbleComplete();
    EXPECT_THAT(Seen(-50, -50), IsColor(kBlue));

    const std::weak_ptr<RenderTexture> canvas = painter->renderTexture();
    painter->Owner().Destroy();
    Step();
    EXPECT_TRUE(canvas.expired());
}

TEST_F(PainterTest, OnCollidersThePointIsSeenThroughTheGivenCameraOrElseTheMainOne) {
    const Handle<Camera> front = SceneObject::Find("camera")->Get<Camera>();
    // This camera, at x = 30, acts as the main one from here on, so the first click below misses
    // the block. The second click names the front camera and hits it.
    Build(R"({"name": "aside", "position": [30, 0, 0], "components": {"Camera": {}}})");
    const auto block = Build(R"({"name": "block", "scale": 2, "components": {"MeshRenderer": {},
        "MeshCollider3D": {}, "Painter": {"penMat": "Materials/Pen", "canvasMat": "Materials/LineCanvas",
        "paintType": "DrawLine", "isAutoInit": true, "m_penColor": "#FF0000", "m_colliders": ["."]}}})");
    // The quad is two units wide and the object is scaled by 2, so the block covers -2 to 2 around
    // the origin.
    block->Get<MeshRenderer>()->mesh.AddQuad({Vec2(-1), Vec2(1)});
    Step();
    Painter& painter = *block->Get<Painter>();
    const auto middle = [&] { return painter.renderTexture()->Pixels().At(128, 128); };

    painter.ClickDraw(At(0, 0));
    // An alpha of 0 means that nothing has been drawn at this pixel of the canvas.
    EXPECT_EQ(middle().a, 0) << "the main camera looks past the block";
    painter.ClickDraw(At(0, 0), front);
    EXPECT_THAT(middle(), IsColor(kRed));
}

TEST_F(PainterTest, APenOfNoSizeOrWithoutColoursNeitherHangsNorCoversAnything) {
    MakePainter("LineCanvas", R"("paintType": "DrawColorfulLine", "useVectorGraphic": false, "drawLerpDamp": 0)");
    // Pen size and damping are both zero and no colours are given. That the test gets past
    // `Stroke` at all shows that the filling of the line ends.
    painter->brushScale = 0;
    checker->Reset();
    Stroke(At(-100, 100), At(100, 100));

    EXPECT_EQ(checker->Progress(), 0);
    // A checker without any check data reports 0, not the outcome of a division by zero.
    EXPECT_EQ(Spawn<PainterProgressChecker>().Progress(), 0);
}

TEST_F(PainterTest, TheCheckerCountsThePointsThatThePenPassed) {
    MakePainter("LineCanvas", R"("paintType": "DrawLine")");
    // This line runs 15 pixels from the row of points at y = 100, which is too far to count,
    // although the ink is 16 pixels wide on each side. The next one runs 5 pixels away and takes
    // three of the four points, which gives 0.75.
    Stroke(At(-120, 115), At(120, 115));
    EXPECT_EQ(checker->Progress(), 0);
    Stroke(At(-120, 105), At(120, 105));
    EXPECT_FLOAT_EQ(checker->Progress(), 0.75f);

    checker->ClickDraw(At(100, -100));
    EXPECT_EQ(checker->Progress(), 1);
    // With true as the last argument the click takes the fourth point back, so 4 of 4 becomes 3 of
    // 4.
    checker->ClickDraw(At(100, -100), nullptr, true);
    EXPECT_FLOAT_EQ(checker->Progress(), 0.75f);
    checker->Reset();
    EXPECT_EQ(checker->Progress(), 0);
}

TEST_F(PainterTest, ATemplateFromAPictureHasItsOpaqueGridPoints) {
    Bitmap picture(9, 9);
    picture.Set(8, 0, kRed);
    // This pixel is opaque but lies off the sampling grid. The one beside it is on the grid, but
    // its alpha of 0.2, or 51 of 255, is too faint.
    picture.Set(3, 4, kRed);
    picture.Set(4, 4, kRed.WithAlpha(0.2f));
    auto& fromPicture = Spawn<PainterProgressChecker>();
    fromPicture.SetDataByTexture(Texture(picture), Texture(Bitmap(16, 16)), 1, 51);

    // Only pixel (8, 0) remains. Measured from the middle pixel (4, 4) it is (4, -4), and at 100
    // pixels to the unit (0.04, -0.04).
    EXPECT_THAT(fromPicture.checkData->checkPoints, testing::ElementsAre(Vec2(4, -4) / 100.0f));
}

}  // namespace
}  // namespace pomari::toolkit
