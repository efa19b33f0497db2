/*
 * Plays through the home scene, where a globe carrying four subject worlds is dragged by finger or
 * turned by arrows, and a tap on the top one opens its levels. Further tests follow login and
 * sign-out between the host, the scene and Membership. Preferences, the last visited slot and the
 * signed-in user live outside the scene, so they can be set before it loads and read after it is
 * left. A turn takes time, so the tests wait kTurnSeconds before they measure where it ended.
 */
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/armature.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "host/desktop_host.h"
#include "server/level_service.h"
#include "server/membership.h"
#include "shell/application_util.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"
#include "support/fake_host.h"
#include "support/server_test.h"

namespace pomari::shell {
namespace {

constexpr float kTurnSeconds = 0.7f;

class HomeTest : public test::ServerTest {
protected:
    void Open(int lastSlot = 0) {
        // Both values go in before the load, as the scene takes its opening slot from the second.
        Preferences::SetInt(UserDefaultKey::AlreadyLaunchSchool, 1);
        ApplicationUtil::LastTimeVisitSchoolIndex = lastSlot;
        Scene::Load("SchoolScene");
        Step(2);
    }

    /// The screen point over the globe's rim, so many degrees right of its top.
    static Vec2 OnRim(float degrees) {
        // Sine comes first because 0 degrees points straight up and 90 to the right. At 30 the
        // point lies 4 to the right of the centre and 6.93 above it, on a circle of radius 8.
        const Vec3 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0);
        return Camera::Main()->WorldToScreen(SceneObject::Find("earth")->Position() + direction * 8.0f);
    }
    /// How far the object is turned, from -180 to 180.
    static float TiltOf(std::string_view path) { return std::remainder(SceneObject::Find(path)->Rotation().z, 360.0f); }
    static std::string AnimationOf(std::string_view path) {
        return SceneObject::Find(path)->Get<Armature>()->AnimationName();
    }
};

TEST_F(HomeTest, TheGlobeStaysUnderTheFingerAndThenTurnsByOneSlot) {
    Open();
    pointer::FeedDown(OnRim(10));
    Step();
    // The press at 10 is the reference: with the finger at 30 the globe is turned by -20, and at
    // -25 by 35, a positive angle being a turn to the left.
    for (const float degrees : {30, -25}) {
        pointer::FeedMove(OnRim(degrees));
        Step();
        EXPECT_NEAR(TiltOf("earth"), 10 - degrees, 0.1);
    }
    pointer::FeedUp(OnRim(-25));
    Step(2);
    // Both taps fall within the turn that the release began. Had the first counted, the globe
    // would not rest at 90; had the second, a subject would have opened.
    Tap("btnNext");
    Tap(OnRim(0));
    StepSeconds(kTurnSeconds);
    EXPECT_NEAR(TiltOf("earth"), 90, 0.01) << "nothing is taken during a turn";
    EXPECT_EQ(Scene::Name(), "SchoolScene");
}

TEST_F(HomeTest, EachArrowGoesOnceRoundWithWorldAndMascotUprightOnTop) {
    Open();
    // The arrow decides the greeting: "1" after btnNext and "3" after btnPre. Two seconds later
    // the world is back at "2".
    const std::tuple<const char*, const char*, const char*> turns[] = {
        {"btnNext", "Math", "1"},   {"btnNext", "Spell", "1"}, {"btnNext", "Chinese", "1"}, {"btnNext", "English", "1"},
        {"btnPre", "Chinese", "3"}, {"btnPre", "Spell", "3"},  {"btnPre", "Math", "3"},     {"btnPre", "English", "3"},
    };
    for (const auto& [button, world, greeting] : turns) {
        SCOPED_TRACE(world);
        Tap(button);
        StepSeconds(kTurnSeconds);
        EXPECT_NEAR(TiltOf(world), 0, 0.01);
        EXPECT_NEAR(TiltOf("zuv"), 0, 0.01);
        EXPECT_GT(SceneObject::Find("zuv")->Position().y, 2.5f);
        EXPECT_EQ(AnimationOf(world), greeting);
        StepSeconds(2);
        EXPECT_EQ(AnimationOf(world), "2");
    }
    // The names are compared as text, which orders single digits as numbers would be.
    EXPECT_TRUE(StepUntil([] { return AnimationOf("zuv") > "2"; }, 16)) << "the mascot goes on amusing itself";
}

TEST_F(HomeTest, ATapOpensTheSubjectOnTopButNotFromTheSky) {
    AddAsset("Scenes/LevelScene.json", R"({"objects": []})");
    // The slot visited last; then the world on top, its category, slot and page of the more-apps scene.
    const std::tuple<int, const char*, int, int, int> cases[] = {
        {-1, "Chinese", 3, 3, 3}, {1, "Math", 4, 1, 4}, {2, "Spell", 1, 2, 2}, {9, "English", 2, 0, 1}};
    // Slots outside 0 to 3 are not wrapped round: -1 opens at the last and 9 at the first, where a
    // remainder by 4 would give 1. The slot is set anew in each round because the tap on a subject
    // overwrites it.
    for (const auto& [lastSlot, world, categoryId, slot, page] : cases) {
        SCOPED_TRACE(world);
        Open(lastSlot);
        Tap(Vec2(400, 600));
        Step(2);
        ASSERT_EQ(Scene::Name(), "SchoolScene");
        EXPECT_NEAR(TiltOf(world), 0, 0.01);
        Tap(OnRim(5));
        ASSERT_TRUE(StepUntil([] { return Scene::Name() == "LevelScene"; }));
        EXPECT_EQ(server::LevelService::getInstance().CategoryId, categoryId);
        EXPECT_EQ(ApplicationUtil::LastTimeVisitSchoolIndex, slot);
        EXPECT_EQ(Preferences::GetInt(UserDefaultKeyMoreApp::MainNewScenePageIndex), page);
        Step(2);
    }
}

TEST_F(HomeTest, TheHostDecidesOnTheMoreButtonAndALoginFetchesTheProgress) {
    test::FakeHost host;
    // The answer must be in place before the scene opens, since the button is already expected to
    // be missing then.
    host.answers["isRobotNeedMoreApp"] = "false";
    Open();
    EXPECT_FALSE(SceneObject::Find("btnMore"));

    SignIn(5);
    Host::Send("SchoolMainCamera", "LoginSuccessCallback", "");
    Step();
    Settle();
    EXPECT_EQ(scripted.Requests("v1/game/progress").size(), 1);

    SceneObject::Find("SchoolMainCamera")->Send("ClickLoginout");
    EXPECT_FALSE(server::Membership::Instance().IsLogin());
    Drag(OnRim(20), OnRim(-20));
    EXPECT_EQ(TiltOf("earth"), 0) << "the message box takes the press";
}

TEST_F(HomeTest, TheHostsLoginBringsTheAvatarWhichSignsOutOnlyForAGrownUp) {
    host::DesktopHost desktop({});
    Open();
    EXPECT_FALSE(SceneObject::Find("btnAvatar"));
    Tap("btnLogin");
    StepSeconds(1);
    for (const auto& [field, text] : {std::pair{"inputMobile", "13800000000"}, {"inputCaptcha", "1234"}}) {
        SceneObject::Find(field)->Get<InputField>()->text = text;
    }
    scripted.Answer(200, Success(R"({"user_id": 7, "user_token": "t0ken-7", "avatar": "2"})"));
    // The full path is needed because the home scene has a btnLogin of its own.
    Tap("MobileLogin/Box/btnLogin");
    // The login's reply comes first, then the host's answer to the scene, then the progress
    // request that this starts. Settling twice with frames between lets each follow the last.
    Settle();
    Step(2);
    Settle();
    EXPECT_EQ(scripted.Requests("v1/game/progress").size(), 1);
    EXPECT_EQ(SceneObject::Find("btnAvatar")->Get<Image>()->sprite->name, "Sprites/Avatar/avatar_2");
    EXPECT_FALSE(SceneObject::Find("btnLogin"));
    GameManager::Instance()->HideMsgBox();
    Step();

    Tap("btnAvatar");
    // Closing the gate unanswered must leave the user signed in. The sign-out further down is sent
    // straight to the scene's object and does not pass through the gate.
    Tap("ParentalgateUI/Box/btnClose");
    StepSeconds(0.2f);
    EXPECT_TRUE(server::Membership::Instance().IsLogin());
    SceneObject::Find("SchoolMainCamera")->Send("ClickLoginout");
    EXPECT_TRUE(SceneObject::Find("btnLogin"));
    EXPECT_FALSE(SceneObject::Find("btnAvatar"));
}

}  // namespace
}  // namespace pomari::shell
