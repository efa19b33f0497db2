/*
 * Checks how the signed-in user is kept between instances, how logged errors become reports to the
 * server, and how a built-in avatar is shown. The token links the first two: it has to survive a
 * reload, yet appear in neither the preferences file, a report nor the log. Reports are read back
 * from the requests that the scripted server recorded.
 */
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "lessons/level_scene_helper.h"
#include "server/app_const.h"
#include "server/membership.h"
#include "server/network_service.h"
#include "server/records/user_info.h"
#include "server/user_service.h"
#include "shell/exception_behaviour.h"
#include "shell/user_default_key.h"
#include "support/server_test.h"

namespace pomari::server {
namespace {

using shell::UserDefaultKey;
using testing::HasSubstr;
using testing::Not;

class SessionTest : public test::ServerTest {
protected:
    /// The titles of the error reports so far.
    std::vector<std::string> Reported() {
        // Settling first lets reports still under way arrive; the errors that the tests logged on
        // purpose are then taken off the list.
        Settle();
        TakeErrors();
        std::vector<std::string> titles;
        for (const auto& report : scripted.Requests("v1/app-exception/create")) {
            EXPECT_THAT(report.body, Not(HasSubstr(kToken)));
            titles.push_back(FindField(HttpForm::Decode(report.body).fields, "title"));
        }
        return titles;
    }
};

TEST_F(SessionTest, TheUserIsStoredButTheTokenNeverInTheClear) {
    UserInfo user;
    user.UserId = 5;
    user.Avatar = "3";
    Membership::Instance().SetUserInfo(user);
    EXPECT_FALSE(Membership::Instance().IsLogin());

    user.UserToken = kToken;
    Membership::Instance().SetUserInfo(user);
    // Drops the instance in memory, so the next Instance() has to find the user and the token in
    // storage.
    Membership::DestoryInstance();
    EXPECT_TRUE(Membership::Instance().IsLogin());
    Step();
    EXPECT_THAT(Saved("preferences.json"), testing::AllOf(HasSubstr(UserDefaultKey::UserId), Not(HasSubstr(kToken))));

    Membership::Instance().Loginout();
    EXPECT_EQ(Membership::Instance().UserId(), 0);
    EXPECT_EQ(Membership::Instance().UserToken(), "");
    EXPECT_EQ(Membership::Instance().Avatar(), "3");
}

TEST_F(SessionTest, ATokenLeftInThePreferencesIsMovedOut) {
    Preferences::SetString(UserDefaultKey::UserToken, kToken);
    EXPECT_EQ(Membership::Instance().UserToken(), kToken);
    EXPECT_FALSE(Preferences::Has(UserDefaultKey::UserToken));
    // Reads the stored user again: the token must still be found although its preference is gone.
    Membership::Instance().RefreshUserInfo();
    EXPECT_EQ(Membership::Instance().UserToken(), kToken);
}

TEST_F(SessionTest, EachDistinctErrorIsReportedOnceWithItsLevelAndWithoutTheToken) {
    SignIn(5);
    Spawn<shell::ExceptionBehaviour>();
    log::Warning("only a warning");
    log::Error("first");
    // Repeating the text at another level adds no second report, so the level is not part of what
    // makes an error distinct.
    lessons::LevelSceneHelper::GameId = 12;
    log::Error("first");
    log::Error("at {}", NetworkService().GetCommonParam("u"));
    EXPECT_THAT(Reported(), testing::UnorderedElementsAre("first", testing::EndsWith("&user_token=***(GameId:12)")));
    EXPECT_FALSE(WasLogged(kToken));
}

TEST_F(SessionTest, NothingIsReportedWhenTheHostHadSwitchedItOff) {
    AppConst::IsUpLoadException = false;
    // The switch counts when the behaviour is spawned; turning it on afterwards does not make it
    // listen.
    Spawn<shell::ExceptionBehaviour>();
    AppConst::IsUpLoadException = true;
    log::Error("unheard");
    EXPECT_THAT(Reported(), testing::IsEmpty());
}

TEST_F(SessionTest, AMissingBuiltInAvatarLeavesThePictureAlone) {
    AddAsset("Sprites/Avatar/avatar_902.png", Bitmap(3, 3).EncodePng());
    Image& image = Spawn<Image>();
    // The order matters: 902 has a picture and comes first, so that the missing 903 finds one to
    // leave alone.
    for (const char* avatar : {"902", "903"}) {
        UserService::Instance().DisplayPortrait(true, avatar, image);
        ASSERT_TRUE(image.sprite);
        EXPECT_EQ(image.sprite->name, "Sprites/Avatar/avatar_902");
    }
}

}  // namespace
}  // namespace pomari::server
