/*
 * Checks how the start scene turns the host's answers into a user, settings and the next scene. A
 * FakeHost supplies the answers, records the calls made to it and can let one of them fail. Visit
 * opens the start scene, and Reaches then steps frames until the expected scene is open. A first
 * visit leads into the app, while a second one in the same run leads out of it.
 */
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "server/app_const.h"
#include "server/level_service.h"
#include "server/membership.h"
#include "shell/android_bridge_behaviour.h"
#include "shell/game_manager.h"
#include "shell/user_default_key.h"
#include "support/fake_host.h"
#include "support/server_test.h"

namespace pomari::shell {
namespace {

using server::AppConst;
using testing::Contains;
using testing::ElementsAre;

class StartupTest : public test::ServerTest {
protected:
    StartupTest() {
        // These two scenes can be empty because the tests look only at their names.
        for (const std::string name : {"LevelScene", "MoreScene"})
            AddAsset("Scenes/" + name + ".json", R"({"objects": []})");
    }

    void Visit() {
        Scene::Load("AndroidStartScene");
        Step();
    }
    [[nodiscard]] bool Reaches(const std::string& scene) {
        return StepUntil([&] { return Scene::Name() == scene; });
    }

    // The optional lets a test take the host away before its visit, as the test of the home screen
    // does.
    std::optional<test::FakeHost> host{std::in_place};
};

TEST_F(StartupTest, EachFormOfTheStartUpTextGivesItsUserAndLoadStyle) {
    // A user may come wrapped in userBean or bare. Only the wrapped form has its loadStyle read,
    // also when it is text: "2" gives 2, while the bare form with 1 gives 0. A trailing comma
    // makes the whole text invalid, so not even its user_id counts.
    const std::tuple<std::string, int, int> cases[] = {
        {R"({"allow4G": 0, "userBean": {"user_id": 7, "user_token": "hush-hush"}, "loadStyle": "2"})", 7, 2},
        {R"({"user_id": 8, "user_token": "hush-hush", "loadStyle": 1})", 8, 0},
        {R"({"allow4G": 0, "userBean": null, "loadStyle": 1})", 0, 1},
        {R"({"user_id": 8, "user_token": "hush-hush",})", 0, 0},
        {R"( {"user_id": 8})", 0, 0},
        {"[]", 0, 0},
        {"{}", 0, 0},
        {"", 0, 0},
    };
    auto& bridge = Spawn<AndroidBridgeBehaviour>();
    for (const auto& [text, userId, loadStyle] : cases) {
        // Another user is signed in before each case, so a text without a user must clear that one
        // and not merely leave things alone.
        SignIn(99);
        host->answers["getUserInfo"] = text;
        EXPECT_EQ(bridge.SetUserInfo(), loadStyle) << text;
        server::Membership& user = server::Membership::Instance();
        user.RefreshUserInfo();
        EXPECT_EQ(user.UserId(), userId) << text;
        EXPECT_EQ(user.UserToken(), userId ? "hush-hush" : "") << text;
    }
    // The token must stay out of the log even when the text that holds it cannot be parsed.
    EXPECT_FALSE(WasLogged("hush-hush"));
}

TEST_F(StartupTest, TheFirstVisitTakesTheSettingsAndTheSecondReleasesAndFinishes) {
    host->answers["getUserInfo"] = R"({"allow4G": 1, "channelId": 5, "deviceBrand": "BBK-K5", "timeInterval": -30})";
    host->categoryId = 3;
    Visit();
    EXPECT_FALSE(AppConst::IsUpLoadException);
    EXPECT_EQ(AppConst::channel_id_Android, 5);
    EXPECT_EQ(AppConst::ChannelTag_Android, "");
    EXPECT_EQ(Preferences::GetInt(UserDefaultKey::DownloadAllow4G), 1);
    EXPECT_EQ(Preferences::GetInt(UserDefaultKey::TimeSpan), -30);
    EXPECT_EQ(screen::orientation, screen::Orientation::LandscapeLeft);
    ASSERT_TRUE(Reaches("LevelScene"));
    EXPECT_EQ(server::LevelService::getInstance().CategoryId, 3);

    // The record is emptied so that only the second visit's calls are compared. After 0.9 seconds
    // there is a single one, so the user info is not asked for again. The activity is finished by
    // 1.1 seconds.
    host->calls.clear();
    Visit();
    StepSeconds(0.9f);
    EXPECT_THAT(host->calls, ElementsAre("isNeedUpLoadException()"));
    StepSeconds(0.2f);
    EXPECT_THAT(host->calls, Contains("finishActivity()"));
    Settle();
    // The category of 3 that the first visit took from the host is released on the way out.
    EXPECT_EQ(server::LevelService::getInstance().CategoryId, 0);
}

TEST_F(StartupTest, LoadStyleOneOpensTheFamilyListAtOnceEvenWhenAHostCallFails) {
    host->answers["getUserInfo"] = R"({"allow4G": 0, "loadStyle": 1, "deviceBrand": "BBK"})";
    host->failing = "isNeedUpLoadException";
    Visit();
    // One more frame is enough for this load style, where the other tests wait for their scene
    // with Reaches.
    Step();
    EXPECT_EQ(Scene::Name(), "MoreScene");
    EXPECT_TRUE(GameManager::Instance());
    EXPECT_TRUE(AppConst::IsUpLoadException);
    EXPECT_EQ(screen::orientation, screen::Orientation::EitherLandscape);
    // The failing call is reported once, and the steps checked above are still carried out.
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(StartupTest, WithoutAHostTheHomeScreenOpens) {
    host.reset();
    Visit();
    ASSERT_TRUE(Reaches("SchoolScene"));
    EXPECT_TRUE(WasLogged("调用getUserInfo方法失败！"));
    EXPECT_TRUE(SceneObject::Find("btnMore"));
}

TEST_F(StartupTest, TheMainScenesButtonsAndMessagesChooseTheCategory) {
    Scene::Load("MainScene");
    Step(2);
    Tap("btnMath");
    ASSERT_TRUE(Reaches("LevelScene"));
    EXPECT_EQ(server::LevelService::getInstance().CategoryId, 4);

    // The main scene is opened again so that LevelScene is no longer the current one. Otherwise
    // the next Reaches would be true without the message having done anything.
    Scene::Load("MainScene");
    Step(2);
    Host::Send("MainController", "ClickPositionGame", "none");
    ASSERT_TRUE(Reaches("LevelScene"));
    EXPECT_EQ(server::LevelService::getInstance().CategoryId, 1);
}

}  // namespace
}  // namespace pomari::shell
