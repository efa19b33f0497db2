/*
 * Drives MoreAppScene with saved pages, taps, drags and stepped time, and judges it by the x of
 * progressPoint, by which objects can be found and by the animation an armature plays. Open stores
 * the page number before it loads the scene, since the scene takes its starting page from the
 * preferences. Calls that leave the app are read back from the fake host. Waits and gestures
 * depend on one another, so their order and length are part of each case.
 */
#include "engine/scene/scene.h"
#include "engine/skeleton/armature.h"
#include "engine/storage/preferences.h"
#include "promotion/app_recommend_helper.h"
#include "support/fake_host.h"
#include "support/overlay_test.h"

namespace pomari::promotion {
namespace {

using testing::Contains;

class MoreAppTest : public test::OverlayTest {
protected:
    static constexpr Vec2 kIsland{840, 410};

    void Open(int savedPage) {
        Preferences::SetInt("MainNewScenePageIndex", savedPage);
        Scene::Load("MoreAppScene");
        Step(3);
    }

    static bool Shows(std::string_view path) { return bool(SceneObject::Find(path)); }
    static float Marker() { return SceneObject::Find("progressPoint")->LocalPosition().x; }
    static std::string Playing(std::string_view path) {
        return SceneObject::Find(path)->Get<Armature>()->AnimationName();
    }
    bool HintComes() {
        return StepUntil([] { return Shows("finger"); }, 12);
    }

    test::FakeHost host;
};

TEST_F(MoreAppTest, ItOpensOnTheSavedPageKeptWithinTheFour) {
    // Saved pages count from 1. Here -3 ends at the first marker, -178, and 9 at the last, 178,
    // where the arrow that would lead further is gone.
    for (const auto& [saved, marker] : {std::pair{-3, -178}, {1, -178}, {3, 62}, {4, 178}, {9, 178}}) {
        Open(saved);
        EXPECT_EQ(Marker(), marker) << saved;
        EXPECT_EQ(Shows("toLeft"), marker != -178) << saved;
        EXPECT_EQ(Shows("toRight"), marker != 178) << saved;
    }
}

TEST_F(MoreAppTest, ArrowsWaitForTheWalkButASwipeTakesItOver) {
    Open(1);
    for (int taps = 0; taps < 2; ++taps) {
        Tap("toRight");
        StepSeconds(0.7f);
    }
    // -57 lies between page 1 at -178 and page 3 at 62, so just one of the two taps turned a page.
    EXPECT_EQ(Marker(), -57) << "the second tap came during the walk";

    Drag({1100, 400}, {700, 400});
    EXPECT_EQ(Marker(), 62);
    StepSeconds(2.2f);
    // At least 3.6 seconds have passed since the first tap, but the figure waits for the walk that
    // the drag began.
    EXPECT_EQ(Playing("Page2/Island/Figure"), "1") << "the earlier walk does not wake the island";
    StepSeconds(4);
    EXPECT_EQ(Playing("Page2/Island/Figure"), "3");
    EXPECT_EQ(Playing("MoreAppScene/zuv"), "3");
    EXPECT_NEAR(SceneObject::Find("MoreAppScene/zuv")->Position().x, -2.8, 0.01);

    Tap("toLeft");
    StepSeconds(7);
    EXPECT_EQ(Playing("Page1/Island/Figure"), "2");
}

TEST_F(MoreAppTest, TheHintGreetsOnceAndKeepsAwayFromTheDialogAndCustomerService) {
    Open(1);
    StepSeconds(1.2f);
    EXPECT_TRUE(Shows("finger"));
    // The greeting is remembered across scene loads, so a second visit after the same wait shows
    // no finger.
    Open(1);
    StepSeconds(1.2f);
    EXPECT_FALSE(Shows("finger"));

    Tap(kIsland);
    EXPECT_FALSE(HintComes());
    Tap("btnService");
    EXPECT_THAT(host.calls, Contains("showCustomerService(MoreAppScene)"));
    EXPECT_FALSE(HintComes());
    // This message from the host ends the customer service state; until it comes, waiting brings
    // no hint.
    Host::Send("MoreAppScene", "CloseKefuService", "");
    EXPECT_TRUE(HintComes());

    Tap(kIsland);
    EXPECT_FALSE(Shows("finger"));
    StepSeconds(1);
    Tap("btnInstall");
    EXPECT_THAT(host.calls, Contains("GoToScore(com.vek.app.chinese,)"));
    EXPECT_FALSE(Shows("tipsDialog"));
}

TEST_F(MoreAppTest, BackLeadsToWhereTheChildCameFromOrElseHome) {
    AppRecommendHelper::BackScene = "LevelScene";
    AppRecommendHelper::LevelId = 3;
    // BackScene is set once, before the loop. The first return uses it up, so the second round
    // falls back to SchoolScene.
    for (const char* expected : {"LevelScene", "SchoolScene"}) {
        Open(1);
        manager->HideLoading();
        manager->HideMsgBox();
        Tap("Canvas/btnBack");
        EXPECT_EQ(Scene::Name(), expected);
        EXPECT_EQ(AppRecommendHelper::LevelId, 0);
    }
}

}  // namespace
}  // namespace pomari::promotion
