/*
 * Presses the screen at its middle, where objects built without a position stand, and checks which
 * of several kinds of world button answer. The kinds differ in the collider they need, in the
 * moment they fire and in what keeps them from firing. Most tests add to the shared `clicks`
 * through `Count`; the one about the canvas writes a string instead, because there the order
 * matters.
 */
#include "engine/platform/screen.h"
#include "loading/messenger.h"
#include "support/colors.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "toolkit/button_click_handler.h"
#include "toolkit/polled_button.h"
#include "toolkit/touch_util.h"
#include "toolkit/trigger_button.h"

namespace pomari::toolkit {
namespace {

using test::IsColor;
using test::Near;

class WorldButtonTest : public test::EngineTest {
protected:
    // Different amounts show which listener ran, not just that one did.
    Action Count(int amount = 1) {
        return {&owner, [this, amount] { clicks += amount; }};
    }
    Color SeenInMiddle() {
        Step();
        return Screenshot().At(screen::Width() / 2, screen::Height() / 2);
    }

    const Vec2 middle = screen::Size() / 2.0f;
    int clicks = 0;
};

TEST_F(WorldButtonTest, ATriggerButtonKeepsItsIntervalAndItsWrapperManagesTheListeners) {
    Build(R"({"name": "coin", "components": {"BoxCollider3D": {}}})");
    TriggerButton button("coin", ColliderType::_Collider);
    button.AddClickListener(Count(100));
    // The static listener takes the place of the one added before, so the first tap adds 1 and not
    // 100 or 101.
    TriggerButton("coin", ColliderType::_Collider2D).AddStaticClickListener(Count());

    Tap(middle);
    // The next tap comes too soon and is ignored; after seven more frames the interval is over.
    Step(4);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    Step(7);
    Tap(middle);
    EXPECT_EQ(clicks, 2);

    button.Interactable() = false;
    // The interval has long passed by now, so only the switched-off button can be the reason that
    // nothing is counted.
    Step(30);
    Tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WorldButtonTest, TintsFollowThePointerAndKeepThePicturesOwnColour) {
    AddAsset("white.png", Bitmap(100, 100, kWhite).EncodePng());
    const auto coin = Build(R"({"name": "coin", "components": {"BoxCollider3D": {}, "TriggerButtonComponent": {}},
        "children": [{"name": "face", "components": {"SpriteRenderer": {"sprite": "white", "color": "#FF0000"}}}]})");
    const auto button = coin->Get<TriggerButtonComponent>();
    // The sprite is pure red, so just the red part of a tint can be seen: 1 * 0.5 = 0.5 while the
    // pointer is over the button.
    button->enterColor = {0.5f, 1, 1, 1};
    const auto red = [](float level) { return IsColor(Color{level, 0, 0, 1}); };
    EXPECT_THAT(SeenInMiddle(), red(1));
    pointer::FeedDown(middle);
    EXPECT_THAT(SeenInMiddle(), red(0.784f));
    pointer::FeedUp(middle);
    // The pointer is still over the button after the release, so the enter colour follows and not
    // the normal one.
    EXPECT_THAT(SeenInMiddle(), red(0.5f));

    button->scaleAnim = true;
    pointer::FeedDown(middle);
    // With scaleAnim on, a press shrinks the object and leaves the tint alone, so the level stays
    // at the enter colour's 0.5.
    EXPECT_THAT(SeenInMiddle(), red(0.5f));
    EXPECT_THAT(coin->LocalScale(), Near({0.98f, 0.98f, 1}));
    pointer::FeedUp(middle);
    Step();
    EXPECT_EQ(coin->LocalScale(), Vec3(1));

    button->Interactable = false;
    EXPECT_THAT(SeenInMiddle(), red(0.393f));
}

TEST_F(WorldButtonTest, AMissingObjectOrTheWrongColliderIsLoggedAndNeverClicks) {
    TriggerButton("nobody", ColliderType::_Collider).AddStaticClickListener(Count());
    TriggerButton(Build(R"({"name": "a", "components": {"BoxCollider3D": {}}})"), ColliderType::_Collider2D)
        .AddClickListener(Count());
    // The tap does land on the box of "a". It stays silent because a 2D collider was asked for and
    // the object has a 3D one.
    Tap(middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(WasLogged("not have this gameobject"));
    EXPECT_TRUE(WasLogged("未添加Collider2D，button不会响应"));
}

TEST_F(WorldButtonTest, IgnoreUiLetsPressesThroughTheListedCanvasWhileTheButtonIsShown) {
    const auto root = Build(R"({"name": "root", "children": [
        {"name": "ui", "components": {"Canvas": {}, "Modal": {}, "ButtonClickHandler": {}}},
        {"name": "coin", "components": {"BoxCollider3D": {}, "TriggerButtonComponent": {"blockGraphic": ["ui"]}}}]})");
    // Both listeners write to one string, so it shows who took each press and in which order.
    std::string order;
    root->Child("ui")->Get<ButtonClickHandler>()->DidClickEvent.Add(
        {&owner, [&](Handle<SceneObject> object) { order += object->name + " "; }});
    TriggerButton button("coin", ColliderType::_Collider);
    button.AddClickListener({&owner, [&] { order += "coin "; }});

    Tap(middle);
    // The modal canvas took the first press. Now the press goes through it to the coin, until the
    // button's component is disabled and the canvas takes it again.
    button.SetIgnoreUI(true);
    Tap(middle);
    root->Child("coin")->Get<TriggerButtonComponent>()->SetEnabled(false);
    Tap(middle);
    EXPECT_EQ(order, "ui coin ui ");
}

TEST_F(WorldButtonTest, ARayerButtonFiresOnThePressWhenItsOwnColliderIsTheOneSeen) {
    const auto button =
        Build(R"({"name": "card", "components": {"BoxCollider2D": {}, "RayerButton": {}}})")->Get<RayerButton>();
    Build(R"({"name": "cover", "position": [0, 0, -1], "components": {"BoxCollider2D": {}}})");
    button->addOnClickEventListener(Count());
    // A mask of 0 lets the ray see nothing, and with every layer it meets the cover, which stands
    // before the card. Neither is the button's own collider.
    for (const LayerMask blind : {0, kAllLayers}) {
        button->RayCastCheckLayer = blind;
        Tap(middle);
    }
    EXPECT_EQ(clicks, 0);

    // With only bit 5 set in the mask, the cover no longer stops the press.
    button->RayCastCheckLayer = 32;
    // The pointer is not released, so the click counted below must come from the press itself.
    pointer::FeedDown(middle);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldButtonTest, AButtonCoreRestsForTwoSecondsAndIsDeafUnderAModalPanel) {
    Build(R"({"name": "book", "components": {"BoxCollider2D": {}, "ButtonCore": {}}})")
        ->Get<ButtonCore>()
        ->addOnClickEventListener(Count());
    // The taps follow one another without a pause. One counts at the start, and one more when the
    // rest of two seconds is over.
    for (int i = 0; i < 70; ++i) Tap(middle);
    EXPECT_EQ(clicks, 2);
    EXPECT_NO_THROW(loading::Messenger<>::Broadcast("cancelMoveBookshelfs"));

    Build(R"({"name": "panel", "components": {"Canvas": {}, "Modal": {}}})");
    // Three seconds outlast the rest, so it is the modal panel that keeps the next tap from
    // counting.
    StepSeconds(3);
    Tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WorldButtonTest, ThePressPositionIsAWorldPointAtDepthZero) {
    Build(R"({"name": "camera", "position": [5, 0, -10], "components": {"Camera": {}}})");
    // 100 by 200 pixels are 1 by 2 units. Added to the camera's x = 5 and y = 0 they give (6, 2),
    // and z is 0 instead of the camera's -10.
    Tap(middle + Vec2(100, 200));
    EXPECT_THAT(TouchUtil::GetCurrentPlatformClickPosition(Camera::Main()), Near({6, 2, 0}));
}

}  // namespace
}  // namespace pomari::toolkit
