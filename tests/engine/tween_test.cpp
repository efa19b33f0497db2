/*
 * Checks easing curves and splines as plain functions, and tweens by moving, scaling, turning and
 * fading objects of a running scene. A tween is started with options that Counted has fitted with
 * a completion counter, then Step advances the game by frames of a sixtieth of a second. The
 * expected values follow from the frames passed, with a default duration of one second and linear
 * easing. Because one counter serves all tweens of a test, it also shows completions that should
 * not have come.
 */
#include "engine/tween/tween.h"

#include "engine/core/game_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/spline.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace pomari {
namespace {

using test::Near;

class TweenTest : public test::EngineTest {
protected:
    // Overwrites any onComplete already in the options.
    TweenOptions Counted(TweenOptions options) {
        options.onComplete = {&owner, [this] { ++completions; }};
        return options;
    }

    SceneObject& object = SceneObject::Create("object");
    int completions = 0;
};

// Both the number and the name of a curve are fixed, so reordering the enumeration fails here even
// if the shapes stay right.
TEST(EaseTest, CurvesKeepTheirNumbersAndShapesAndNoneJumps) {
    const struct {
        int number;
        std::string_view name;
        float t, expected;
    } cases[] = {
        {0, "easeInQuad", 0.5f, 0.25f},
        {4, "easeOutCubic", 0.5f, 0.875f},
        {8, "easeInOutQuart", 0.25f, 0.03125f},
        {9, "easeInQuint", 0.5f, 0.03125f},
        {13, "easeOutSine", 0.5f, 0.7071f},
        {15, "easeInExpo", 0.5f, 0.03125f},
        {19, "easeOutCirc", 0.5f, 0.8660f},
        {21, "linear", 0.3f, 0.3f},
        {24, "easeOutBounce", 0.5f, 0.765625f},
        {24, "easeOutBounce", 0.8f, 0.94f},
        {27, "easeOutBack", 0.5f, 1.0877f},
        {30, "easeOutElastic", 0.15f, 1.3536f},
        {32, "punch", 1, 0},
    };
    for (const auto& [number, name, t, expected] : cases) {
        EXPECT_EQ(static_cast<int>(EaseNamed(name)), number);
        EXPECT_NEAR(Ease(EaseNamed(name), t), expected, 1e-3) << name;
    }
    // Looks for breaks where a curve is put together from pieces. The limit of 0.05 is close:
    // easeOutCirc starts so steeply that its first thousandth already rises by about 0.045.
    for (const std::string_view name : EnumNames(EaseType{})) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Ease(EaseNamed(name), t), Ease(EaseNamed(name), t + 0.001f), 0.05) << name << " at " << t;
        }
    }
}

TEST(SplineTest, BendsThroughItsNodesAndClosesSmoothly) {
    const Spline open({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    // A quarter of the way is the middle of the first of two segments. With the missing neighbour
    // mirrored to (-1, -1), y is 9/16 * (0 + 1) - 1/16 * (-1 + 0) = 0.625.
    EXPECT_THAT(open.At(0.25f), Near({0.5f, 0.625f, 0}));
    EXPECT_THAT(open.At(0.5f), Near({1, 1, 0}));
    EXPECT_EQ(open.Smoothed().size(), 60);
    EXPECT_EQ(open.Smoothed().back(), Vec3(2, 0, 0));

    // Equal first and last nodes close the curve, so the neighbour before the start is (0, -1) and
    // not a mirrored point.
    const Spline ring({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
    EXPECT_THAT(ring.At(0.125f), Near({0.625f, 0.625f, 0}));
    // A single node is a valid path of no length; an empty list is refused.
    EXPECT_THAT(Spline({{3, 4, 0}}).AtLength(0.5f), Near({3, 4, 0}));
    EXPECT_THROW(Spline({}), std::runtime_error);
}

TEST_F(TweenTest, MovesInTheWorldAndCompletesOnceOnTime) {
    const auto child = Build(R"({"name": "parent", "position": [10, 0], "scale": 2, "size": [100, 100],
        "children": [{"name": "child", "anchor": "left"}]})")
                           ->Child("child");
    // The left anchor puts the child at 10 - 2 * 50 = -90 in the world, so after 15 of 30 frames
    // it is at -85.
    tween::MoveTo(*child, {-80, 20, 0}, Counted({.time = 0.5f}));
    Step(15);
    EXPECT_THAT(child->Position(), Near({-85, 10, 0}));
    Step(14);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
    Step(60);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(child->Position(), Near({-80, 20, 0}));
}

TEST_F(TweenTest, ANewTweenReplacesOnlyItsOwnKindAndStopEndsAll) {
    tween::MoveTo(object, {10, 0, 0}, Counted({}));
    tween::ScaleTo(object, Vec3(5), Counted({.time = 4}));
    Step(30);
    tween::MoveTo(object, {5, 8, 0}, Counted({.time = 2}));
    Step(90);
    tween::Stop(object);
    Step(200);

    // The first move got to x = 5 in 30 frames, and the second covered 90 of 120 frames, so y = 6.
    // The scale ran on undisturbed for 2 of its 4 seconds. Neither the replaced nor the stopped
    // tweens report completion.
    EXPECT_THAT(object.Position(), Near({5, 6, 0}));
    EXPECT_THAT(object.LocalScale(), Near(Vec3(3)));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, RotationTakesTheShorterWayAndEndsOnTheGivenAngle) {
    object.SetRotation({0, 0, -270});
    // -270 is the same direction as 90, so 90 degrees at 150 a second take 0.6 s, or 36 frames.
    // The call returns that duration.
    EXPECT_FLOAT_EQ(tween::RotateTo(object, Vec3(0), {.time = 0, .speed = 150}), 0.6f);
    Step(18);
    EXPECT_NEAR(object.Rotation().z, 45, 1e-3);
    Step(18);
    EXPECT_EQ(object.Rotation(), Vec3(0));
}

TEST_F(TweenTest, LoopsCompleteAtTheEndOfEveryCycle) {
    tween::MoveTo(object, {6, 0, 0}, Counted({.loop = LoopType::loop}));
    tween::ScaleTo(object, Vec3(7), Counted({.loop = LoopType::pingPong}));
    Step(70);
    // 70 frames are one cycle and 10 frames: the loop starts again from 0, while the ping-pong is
    // on its way back from 7.
    EXPECT_THAT(object.Position(), Near({1, 0, 0}));
    EXPECT_THAT(object.LocalScale(), Near(Vec3(6)));
    Step(60);
    EXPECT_THAT(object.LocalScale(), Near(Vec3(2)));
    // By frame 130 each of the two tweens has ended two cycles, and each pass of a ping-pong
    // counts as one.
    EXPECT_EQ(completions, 4);
}

TEST_F(TweenTest, ATweenOfZeroLengthCompletesInTheNextFrame) {
    // The object is already at its target, so a speed gives a duration of 0. Started during a
    // frame, the tween must not complete within that same frame.
    Spawn().After(0, {&owner, [this] { tween::MoveTo(object, Vec3(0), Counted({.speed = 5})); }});
    Step();
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, WaitsWhilePausedOrInactiveAndEndsWithItsObject) {
    tween::MoveTo(object, {60, 0, 0}, Counted({}));
    game_time::SetScale(0);
    Step(100);
    game_time::SetScale(1);
    object.SetActive(false);
    Step(100);
    object.SetActive(true);
    // Neither wait used up any time, so 59 frames lead to 59. Destroying the object one frame
    // before the end must drop the completion.
    Step(59);
    EXPECT_THAT(object.Position(), Near({59, 0, 0}));
    object.Destroy();
    Step(5);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, APathBeginsAtTheObjectAndKeepsAnEvenSpeed) {
    EXPECT_NEAR(tween::MoveAlong(object, {{2, 0, 0}, {6, 0, 0}}, Counted({.speed = 3})), 2, 1e-3);
    Step(60);
    // Halfway in time is halfway in length: x = 3, not the middle node at 2.
    EXPECT_NEAR(object.Position().x, 3, 0.01);
    Step(60);
    EXPECT_EQ(object.Position(), Vec3(6, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AFadeTakesEveryRendererBelowToItsOwnOpacity) {
    const auto root = Build(R"({"name": "root", "components": {"SpriteRenderer": {}},
        "children": [{"name": "shade", "components": {"SpriteRenderer": {"color": [1, 0, 0, 0.5]}}}]})");
    const auto renderers = root->GetAllBelow<SpriteRenderer>();
    // The start value is set at once, before any step, and each renderer's own alpha is the
    // target, so the half transparent one must not end opaque.
    tween::FadeFrom(*root, 0);
    EXPECT_EQ(renderers[0]->color.a, 0);
    Step(60);
    EXPECT_EQ(renderers[0]->color, kWhite);
    EXPECT_EQ(renderers[1]->color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(TweenTest, ListenersMayThrowAndStartTweens) {
    // Adds many tweens while the running ones are being updated, then fails, so neither may
    // disturb the update.
    const auto startManyAndThrow = [this](float) {
        for (int i = 0; i < 100; ++i) tween::MoveTo(SceneObject::Create("more"), Vec3(1), Counted({.time = 0}));
        throw std::runtime_error("bad listener");
    };
    tween::ValueTo(object, 0, 1, {&owner, startManyAndThrow}, Counted({.time = 0}));
    Step(2);
    // The 100 moves and the value tween itself, which completes although its listener threw.
    EXPECT_EQ(completions, 101);
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace pomari
