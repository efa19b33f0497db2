/*
 * Drives the running app by tapping objects by name and waiting for scenes, to follow a parent
 * through the promotion pages and into a trial lesson. The tests launch first, through
 * OpenMathPage or on their own, and end with Quit. Requests to the host show up as a HostPanel,
 * which ClosePanel waits for, reads and closes so that the walk can go on.
 */
#include "support/journey_test.h"

namespace pomari {
namespace {

using testing::HasSubstr;

class PromotionJourney : public test::JourneyTest {
protected:
    // A test that changes config does so before this call, since the app is launched in here.
    void OpenMathPage() {
        StartServer();
        LaunchToHome({"--size", "1024x768"});
        for (const char* target : {"btnMore", "btnTrial", "MoreAnima2"}) app->Tap(target);
        app->WaitForScene("AppRecommendDetails");
    }

    /// Closes the host's panel when it has come, and gives what it named.
    std::string ClosePanel() {
        app->WaitUntil([&] { return !app->Find("HostPanel").is_null(); }, "the host's panel");
        // Read before the tap below, which closes the panel the text stands in.
        const std::string subject = app->Find("HostPanel/Box/Subject").value("text", "");
        app->Tap("HostPanel/Box/btnClose");
        return subject;
    }
};

TEST_F(PromotionJourney, AParentLooksAtTheMarketAndTheWebPageAndComesHome) {
    OpenMathPage();
    app->Tap("btnDownload");
    // Opening the address leaves the panel up, so ClosePanel still has one to read and close.
    app->Tap("HostPanel/Box/btnOpen");
    EXPECT_THAT(ClosePanel(), HasSubstr("com.vek.app.math"));
    app->Tap("btnShare");
    app->Tap("wxpyq");
    EXPECT_THAT(ClosePanel(), HasSubstr("/files/apps/shuxue.html"));
    app->Tap("choose");
    app->Tap("btnBuy");
    EXPECT_THAT(ClosePanel(), HasSubstr("/files/apps/shuxue.html"));
    app->WaitForScene("AppRecommendDetails");

    app->Tap("btnBack");
    app->WaitForScene("AppRecommend");
    app->Tap("btnBack");
    app->WaitForScene("SchoolScene");
    Quit();
}

TEST_F(PromotionJourney, ATrialIsDownloadedAndItsVideoPausesAndIsSkipped) {
    StartServer();
    LaunchToHome();
    for (const char* target : {"btnMore", "btnTrial", "MoreAnima1", "btnExperience"}) app->Tap(target);
    app->WaitForScene("RecommendVideoScene");
    app->Tap("btnPause");
    // While the video is paused these 900 steps must not bring statusLesson, which comes with the
    // first character's video.
    app->Step(900);
    EXPECT_TRUE(app->Find("statusLesson").is_null()) << "the opening video has not gone on";
    app->Tap("btnNext");
    app->WaitUntil([&] { return !app->Find("statusLesson").is_null(); }, "the first character's video");
    app->WaitForScene("writescene_1");
    app->Tap("btnPause");
    app->Tap("btnReturn");
    app->WaitForScene("AppRecommendDetails");
    Quit();
}

TEST_F(PromotionJourney, WithWeChatTheMiniProgramTakesThePlaceOfTheWebPage) {
    config["installed"] = {"Wechat"};
    OpenMathPage();
    app->Tap("btnBuy");
    EXPECT_TRUE(app->Find("btnOpen").is_null()) << "there is no address to open";
    EXPECT_EQ(ClosePanel(), "sample_shuxue pages/index");
    Quit();
}

TEST_F(PromotionJourney, ClosingCustomerServiceBringsTheHintBack) {
    Launch({"--scene", "MoreAppScene"});
    app->Tap("Page0/Island");
    app->Tap("btnService");
    ClosePanel();
    app->WaitUntil([&] { return !app->Find("finger").is_null(); }, "the hint", 12);
    Quit();
}

}  // namespace
}  // namespace pomari
