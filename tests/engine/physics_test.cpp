/*
 * Builds small scenes from JSON fragments and checks how 2D and 3D colliders answer point queries,
 * rays, overlap tests, contacts and the pointer. Queries and overlap tests are called straight
 * after a change, with no frame in between, so they must read the present state of the scene.
 * Contacts and pointer events arrive while frames are stepped or input is fed; a script on the
 * object logs them as text, and the test compares that text whole, which fixes their order as well
 * as their number.
 */
#include "engine/input/hit_test.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/contacts.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace pomari {
namespace {

using test::Near;

/// Writes down the contacts and pointer events of its object.
class Feeler : public SceneScript, public ContactListener, public PointerHandler {
public:
    // Empties the log as it hands it over, so the next call gives just what came after this one.
    std::string Take() { return std::exchange(felt, {}); }

private:
    void OnContact(const Contact& contact) override {
        // The phase is used as an index into the three signs, so its values must stay 0 for enter,
        // 1 for stay and 2 for exit. A contact with a solid collider ends in "!", one with a
        // trigger does not.
        felt += Format("{}{}{} ", "+=-"[static_cast<int>(contact.phase)], contact.other.Owner().name,
                       contact.isTrigger ? "" : "!");
    }
    void OnPointerEnter(const PointerEvent&) override { felt += "enter "; }
    void OnPointerExit(const PointerEvent&) override { felt += "exit "; }
    void OnPointerOver(const PointerEvent&) override { felt += "over "; }
    void OnPointerDown(const PointerEvent&) override { felt += "down "; }
    void OnPointerHeld(const PointerEvent&) override { felt += "held "; }
    void OnPointerUp(const PointerEvent&) override { felt += "up "; }
    void OnPointerClick(const PointerEvent&) override { felt += "click "; }

    std::string felt;
};

// A U of 6 by 6 with walls one unit thick, open at the top. Its hollow lies inside its bounds but
// outside its shape, which tells a true shape test from a bounds test.
constexpr const char* kCup =
    R"("PolygonCollider2D": {"points": [[-3, -3], [3, -3], [3, 3], [2, 3], [2, -2], [-2, -2], [-2, 3], [-3, 3]]})";

class PhysicsTest : public test::EngineTest {
protected:
    // `components` is the inside of a JSON object without its braces. A MeshRenderer gets a square
    // from -1 to 1 as its mesh, which a MeshCollider3D beside it then has to work with.
    SceneObject& Place(std::string_view name, std::string_view components, Vec3 position = Vec3(0), float turn = 0) {
        SceneObject& object = *Build(Format(R"({{"name": "{}", "components": {{{}}}}})", name, components));
        object.SetPosition(position);
        object.Turn(turn);
        if (const auto renderer = object.Get<MeshRenderer>()) renderer->mesh.AddQuad({Vec2(-1), Vec2(1)});
        return object;
    }

    static std::string NameAt(Vec2 point, LayerMask mask = kAllLayers) {
        const auto object = physics::ObjectAt(point, mask);
        return object ? object->name : "";
    }
    static Vec2 OnScreen(Vec2 world) { return Apply(Camera::MainView(), world); }
};

TEST_F(PhysicsTest, APointQueryFollowsShapeTransformAndStateAtOnce) {
    SceneObject& cup = Place("cup", kCup, {10, 0, 0}, 90);
    // The quarter turn brings the base of the cup to the right, around x = 12.5, and its opening
    // to the left, around x = 7.5.
    EXPECT_EQ(NameAt({12.5f, 0}), "cup");
    EXPECT_EQ(NameAt({10, 0}), "");
    EXPECT_EQ(NameAt({7.5f, 0}), "");

    Place("ball", R"("CircleCollider2D": {"offset": [1, 0]})").SetLocalScale({2, 1, 1});
    // The scale moves the centre to x = 2 and doubles the radius of 0.5 to 1, also in height. The
    // next point is 1.13 away from the centre: inside the bounds, outside the circle.
    EXPECT_EQ(NameAt({2, 0.9f}), "ball");
    EXPECT_EQ(NameAt({2.8f, 0.8f}), "");

    cup.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(NameAt({12.5f, 0}), "");
    cup.Get<Collider>()->SetEnabled(true);
    EXPECT_EQ(NameAt({12.5f, 0}), "cup");
    cup.Destroy();
    EXPECT_EQ(NameAt({12.5f, 0}), "");
}

TEST_F(PhysicsTest, OfSeveralCollidersTheOneInFrontIsReported) {
    SceneObject& first = Place("first", R"("BoxCollider2D": {}, "SpriteRenderer": {})");
    SceneObject& second = Place("second", R"("BoxCollider2D": {})");
    // With equal order and depth, the object built later wins.
    EXPECT_EQ(NameAt({0, 0}), "second");
    first.Get<Renderer>()->sortingOrder = 1;
    EXPECT_EQ(NameAt({0, 0}), "first");
    // Depth outranks the sorting order here: z = -1 beats the order of 1 that `first` still has.
    second.SetPosition({0, 0, -1});
    EXPECT_EQ(NameAt({0, 0}), "second");
    first.layer = 31;
    EXPECT_EQ(NameAt({0, 0}, 1 << 31), "first");
    EXPECT_EQ(NameAt({0, 0}, 0), "");
}

TEST_F(PhysicsTest, ARayFindsTheNearestSurfaceAndAMeshItsTextureCoordinate) {
    Place("sheet", R"("MeshRenderer": {}, "MeshCollider3D": {})", {0, 0, 5}).SetLocalScale(Vec3(4));
    Place("card", R"("BoxCollider3D": {"size": [2, 2, 0]})", {0, 0, 3}, 45);
    Place("ball", R"("SphereCollider3D": {})", {0, 0, 1}).layer = 3;
    const auto cast = [](Vec2 at, LayerMask mask = kAllLayers) { return physics::CastRay({{at, 0}, {0, 0, 2}}, mask); };

    // The ball has a radius of 0.5 around z = 1, so at x = 0.3 its near surface is at 1 - 0.4 =
    // 0.6.
    EXPECT_THAT(cast({0.3f, 0}).value().point, Near({0.3f, 0, 0.6f}));
    // Mask 1 is layer 0 alone, so the ray passes the ball in layer 3 and meets the card.
    EXPECT_THAT(cast({0.3f, 0}, 1).value().point, Near({0.3f, 0, 3}));
    // Turned by 45 degrees, the card reaches 1.41 along the axes, but (0.9, 0.9) lies beyond its
    // slanted edge.
    EXPECT_EQ(cast({1.3f, 0}).value().collider->Owner().name, "card");
    EXPECT_EQ(cast({0.9f, 0.9f}).value().collider->Owner().name, "sheet");
    // The sheet spans -4 to 4, so the coordinates are (2 + 4) / 8 and (-3 + 4) / 8.
    EXPECT_THAT(Vec3(cast({2, -3}).value().textureCoord, 0), Near({0.75f, 0.125f, 0}));
    EXPECT_FALSE(cast({4.1f, 0}));
    EXPECT_FALSE(physics::CastRay({{0, 0, 6}}));
}

TEST_F(PhysicsTest, OverlapsGoByTheShapeAndNotByItsBounds) {
    const char *box2 = R"("BoxCollider2D": {})", *circle = R"("CircleCollider2D": {})";
    const char *bar = R"("BoxCollider2D": {"size": [9, 0.1]})", *flat = R"("BoxCollider3D": {"size": [1, 1, 0]})";
    const char *box3 = R"("BoxCollider3D": {})", *ball = R"("SphereCollider3D": {})";
    const char* sheet = R"("MeshRenderer": {}, "MeshCollider3D": {})";
    const struct {
        const char *still, *moved;
        Vec3 touching, apart;
        float turn = 0;
    } cases[] = {
        {kCup, box2, {1.6f, 0, 0}, {1.4f, 0, 0}},
        {kCup, circle, {0, -1.6f, 0}, {0, -1.4f, 0}},
        {kCup, R"("CircleCollider2D": {"radius": 0.1})", {2.5f, 0, 0}, {0, 0, 0}},
        {bar, bar, {1, 1, 9}, {1, 5, 0}, 90},
        {circle, circle, {0.7f, 0.7f, 0}, {0.8f, 0.8f, 0}},
        {box3, box3, {0.8f, 0.8f, 0}, {0.9f, 0.9f, 0}, 45},
        {flat, flat, {0.9f, 0, 0}, {0.9f, 0, 0.1f}},
        {box3, ball, {0.8f, 0.8f, 0}, {0.9f, 0.9f, 0}},
        {ball, ball, {0, 0, 0.9f}, {0, 0, 1.1f}},
        {sheet, ball, {1.3f, 0, 0.3f}, {1.4f, 0, 0.4f}},
        {sheet, box3, {0, 1.4f, 0.4f}, {0, 0, 0.6f}},
    };
    // For the first pair, the cup's inner wall is at x = 2 and the box reaches 0.5 to its side:
    // from 1.6 it gets to 2.1 and touches, from 1.4 to 1.9 and does not.
    for (const auto& [still, moved, touching, apart, turn] : cases) {
        SCOPED_TRACE(Format("{} and {}", still, moved));
        const auto a = Place("a", still).Get<Collider>(), b = Place("b", moved, touching, turn).Get<Collider>();
        EXPECT_TRUE(a->Overlaps(*b) && b->Overlaps(*a));
        b->Owner().SetPosition(apart);
        EXPECT_FALSE(a->Overlaps(*b) || b->Overlaps(*a));
    }
}

TEST_F(PhysicsTest, ContactsEnterStayAndExitOnBothSides) {
    Feeler& mover = Place("mover", R"("BoxCollider2D": {})").Add<Feeler>();
    Feeler& zone = Place("zone", R"("BoxCollider2D": {"isTrigger": true})").Add<Feeler>();
    SceneObject& wall = Place("wall", R"("BoxCollider2D": {})", {5, 0, 0});
    // Shares its place with the mover and the zone but appears in neither log: 3D colliders do not
    // meet 2D ones.
    Place("solid", R"("BoxCollider3D": {})");
    Step(2);
    mover.Owner().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(mover.Take(), "+zone =zone -zone +wall! ");
    EXPECT_EQ(zone.Take(), "+mover =mover -mover ");

    wall.SetActive(false);
    Step();
    wall.SetActive(true);
    Step();
    // Destroying the wall sends no exit, unlike deactivating it, so the log ends with the second
    // enter.
    wall.Destroy();
    Step(2);
    EXPECT_EQ(mover.Take(), "-wall! +wall! ");
}

TEST_F(PhysicsTest, ThePointerReachesCollidersAlsoWhenTheyMoveAwayUnderIt) {
    Feeler& box = Place("box", R"("BoxCollider3D": {})", {2, 1, 0}).Add<Feeler>();
    Tap(OnScreen({2, 1}));
    EXPECT_EQ(box.Take(), "enter down over up click over ");

    pointer::FeedDown(OnScreen({2, 1}));
    Step(2);
    box.Owner().SetPosition(Vec3(0));
    Step();
    pointer::FeedUp(OnScreen({2, 1}));
    Step();
    // Held and up still go to the pressed box after it has moved away, but no click follows, as
    // the release is no longer over it.
    EXPECT_EQ(box.Take(), "down over over held exit held up ");
}

TEST_F(PhysicsTest, TheInterfaceTakesAPressUnlessTheColliderIsDrawnInFrontOfIt) {
    SceneObject& coin = Place("coin", R"("CircleCollider2D": {}, "SpriteRenderer": {"sortingOrder": 5})");
    Place("panel", R"("Canvas": {"mode": "camera", "sortingOrder": 4}, "Modal": {})");
    EXPECT_EQ(HitTest().At(OnScreen({0, 0}))->name, "coin");
    EXPECT_EQ(HitTest().At(OnScreen({1, 0}))->name, "panel");
    coin.Get<Renderer>()->sortingOrder = 3;
    EXPECT_EQ(HitTest().At(OnScreen({0, 0}))->name, "panel");
}

}  // namespace
}  // namespace pomari
