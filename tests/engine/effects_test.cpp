/*
 * Draws a line and particles in a window and reads single pixels back to see where paint landed.
 * The fixture opens the window and builds the main camera, which IsPainted needs to turn a world
 * point into a pixel of a new screenshot. Whatever is not black there counts as paint.
 */
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "support/colors.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

using test::IsColor;

class EffectsTest : public test::EngineTest {
protected:
    EffectsTest() {
        OpenWindow();
        Build(R"({"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    }

    bool IsPainted(Vec2 world) {
        const Vec2 pixel = Camera::Main()->WorldToScreen(Vec3(world, 0));
        return !testing::Value(Screenshot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), IsColor(kBlack));
    }
};

TEST_F(EffectsTest, ALineRunsThroughWorldPointsWithRoundJoinsAndEnds) {
    const auto line = Build(R"({"name": "Line", "position": [3, 1], "components": {"LineRenderer": {
        "material": "Materials/DrawLine", "width": 1, "points": [[-2, 0, 0], [-1, 0, 0], [0, 0, 0], [0, 0, 0], [0, 2, 0]]}}})")
                          ->Get<LineRenderer>();
    Step();
    // The points are world points, so the object's place at (3, 1) shifts nothing. With a half
    // width of 0.5, (0.3, -0.3) lies 0.42 from the corner and is painted; (0.44, -0.44) lies 0.62
    // away and is not, though a square join would cover it.
    for (const Vec2 inside : {Vec2(-1, 0.4f), {0.4f, 1}, {0.3f, -0.3f}, {-2.4f, 0}, {0, 2.4f}}) {
        EXPECT_TRUE(IsPainted(inside)) << inside.x << ", " << inside.y;
    }
    for (const Vec2 outside : {Vec2(-1, 0.6f), {0.44f, -0.44f}, {-2.44f, 0.44f}}) {
        EXPECT_FALSE(IsPainted(outside)) << outside.x << ", " << outside.y;
    }
    line->points.resize(1);
    EXPECT_FALSE(IsPainted({-2, 0}));
}

TEST_F(EffectsTest, ParticlesStayBehindTheirObjectAndOutliveTheStop) {
    const auto system = Build(R"({"name": "Sparks", "position": [2, 0], "components": {"ParticleSystem": {
        "sprite": "Particles/star", "burst": 3, "rate": 10, "speed": [0, 0], "size": [1, 1]}}})")
                            ->Get<ParticleSystem>();
    Step(10);
    EXPECT_EQ(system->Count(), 0);
    system->Play();
    StepSeconds(0.55f);
    system->Stop();
    system->Owner().SetPosition({-2, 0, 0});
    Step(10);
    // Three from the burst and five from 0.55 seconds at 10 a second; the steps after Stop add
    // none.
    EXPECT_EQ(system->Count(), 8);
    EXPECT_TRUE(IsPainted({2, 0}));
    EXPECT_FALSE(IsPainted({-2, 0}));
    StepSeconds(1);
    EXPECT_EQ(system->Count(), 0);
}

}  // namespace
}  // namespace pomari
