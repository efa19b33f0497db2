/*
 * Checks two rendering helpers by the brightness of single pixels. `Brightness` sends a world
 * point through the main camera and reads the red channel of a screenshot there.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "toolkit/link_sprite_to_materials.h"
#include "toolkit/shadow_bake.h"

namespace pomari::toolkit {
namespace {

class RenderHelpersTest : public test::EngineTest {
protected:
    RenderHelpersTest() {
        OpenWindow();
        Spawn<Camera>();
    }
    float Brightness(Vec2 world) {
        const glm::ivec2 point(Camera::Main()->WorldToScreen({world, 0}));
        return Screenshot().At(point.x, point.y).r;
    }
    static std::shared_ptr<Sprite> White(int width, int height) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(width, height, kWhite)));
    }
};

TEST_F(RenderHelpersTest, ASpriteIsShownAsAQuadOrADiscWhenEitherChanges) {
    LinkSpriteToMaterials& link = Spawn<LinkSpriteToMaterials>();
    link.Owner().Add<MeshRenderer>();
    // At 100 pixels to the unit the quad reaches 2.56 by 1.28 from its centre, so x = 2.5 is
    // inside and 2.6 is not.
    link.resource = White(512, 256);
    Step();
    EXPECT_EQ(Brightness({2.5f, 1.2f}), 1);
    EXPECT_EQ(Brightness({2.6f, 0}), 0);

    link.type = LinkSpriteToMaterials::Shape::Circle;
    Step();
    EXPECT_EQ(Brightness({0.9f, 0.04f}), 1) << "the closing segment";
    // About 1.13 from the centre: a corner that the quad covered and the disc leaves free.
    EXPECT_EQ(Brightness({0.8f, 0.8f}), 0);
}

TEST_F(RenderHelpersTest, ASpotLightDimsAllButItsCircleUntilItIsCollected) {
    MeshRenderer& wall = Spawn<MeshRenderer>();
    wall.mesh.AddQuad({Vec2(-9), Vec2(9)});
    Build(R"({"name": "Target", "position": [2, 1], "components": {"SpotLeadUtil": {"_target": "."}}})");
    Step(2);
    // This point is 0.3 from the target and stays fully lit, while the origin, about 2.24 away, is
    // dimmed.
    EXPECT_EQ(Brightness({2.3f, 1}), 1);
    EXPECT_LT(Brightness({0, 0}), 0.5f);

    ShadowBake::_instance->NotUseAndCollect();
    Step();
    EXPECT_EQ(Brightness({0, 0}), 1);
    EXPECT_FALSE(ShadowBake::_instance);
}

}  // namespace
}  // namespace pomari::toolkit
