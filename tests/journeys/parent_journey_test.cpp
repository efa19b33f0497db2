/*
 * Drives the running program through what a parent does: signing in by phone, installing and
 * opening sibling apps, paging a showcase, leaving a test scene. Each test fills `config` and the
 * server's folder first, then launches, because the launched program is steered only by commands.
 * It taps objects by path, waits for the result to appear, checks texts or sprites, and ends with
 * Quit.
 */
#include "engine/storage/files.h"
#include "support/journey_test.h"

namespace pomari {
namespace {

using testing::HasSubstr;

class ParentJourney : public test::JourneyTest {
protected:
    void WaitFor(const std::string& path) {
        app->WaitUntil([&] { return !app->Find(path).is_null(); }, path);
    }
    // The text command names no field, so the tap has to come first to choose where the text goes.
    void Type(const std::string& field, const std::string& text) {
        app->Tap(field);
        app->Ask("text " + text);
        app->Step(2);
    }
};

TEST_F(ParentJourney, SigningInWithThePrintedCodeBringsThatUsersProgress) {
    folder.Write("server/Server/progress.json", R"({"1001": [203]})");
    StartServer();
    Launch({"--scene", "MainScene"});
    app->Tap("btnPrivacy");
    app->Tap("BtnBack");
    app->Tap("MainController/btnLogin");
    Type("inputMobile", "13800000000");
    app->Tap("btnVerify");
    app->WaitUntil([&] { return app->Find("countdown").value("text", "") == "59"; }, "the countdown");
    // The server prints the code as the last word of a line. Taking what follows the last space
    // turns "code 1234" into "1234"; a line without a space would be typed whole, since npos + 1
    // is 0.
    const std::string line = server->ReadLine().value();
    Type("inputCaptcha", line.substr(line.rfind(' ') + 1));
    app->Tap("Box/btnLogin");

    const std::string progress = folder / "data/Config/LessonProgress_1001.txt";
    app->WaitUntil([&] { return files::IsFile(progress); }, "the progress");
    EXPECT_THAT(files::Read(progress).value(), HasSubstr("203"));
    EXPECT_EQ(app->Find("PanelMessage/Box/Message")["text"], "登录成功");
    EXPECT_TRUE(app->Find("MobileLogin").is_null());
    Quit();
}

TEST_F(ParentJourney, TheHostCanStartInTheFamilyList) {
    config["startup"]["loadStyle"] = 1;
    config["installed"] = {"com.vek.app.math"};
    StartServer();
    Launch();
    app->Tap("com.vek.app.chinese/DownloadBtn");
    EXPECT_EQ(app->Find("com.vek.app.math/DownloadBtn/Text")["text"], "进入应用");
    EXPECT_THAT(app->Find("HostPanel/Box/Subject").value("text", ""), HasSubstr("/files/apps/shizi.html"));
    app->Tap("HostPanel/Box/btnAct");
    // The same button is tapped twice: before the install it opens the host's install panel, and
    // only once its label has changed does it lead to the open prompt.
    app->WaitUntil([&] { return app->Find("com.vek.app.chinese/DownloadBtn/Text")["text"] == "进入应用"; },
                   "the installed app's card");
    app->Tap("com.vek.app.chinese/DownloadBtn");
    EXPECT_EQ(app->Find("HostPanel/Box/Board/Title")["text"], "打开应用");
    app->Tap("HostPanel/Box/btnClose");
    app->Tap("MoreCtl/close");
    app->WaitForScene("LevelScene");
    Quit();
}

TEST_F(ParentJourney, TheShowcasePagesItsScreenshotsAndPlaysItsVideo) {
    config["installed"] = {"com.vek.app.math"};
    StartServer();
    Launch({"--scene", "AppListScene", "--size", "1024x768"});
    app->Tap("com.vek.app.chinese/ImageBt");
    for (const char* input : {"down 800 400", "move 600 400", "move 400 400", "up 400 400"}) {
        app->Ask(input);
        app->Step(3);
    }
    EXPECT_EQ(app->Find("pageControl1")["sprite"], "Sprites/AppList/dot_on");
    app->Tap("AppListUi/btnBack");
    EXPECT_EQ(app->Find("com.vek.app.math/DownBt/Text")["text"], "进入应用");

    app->Tap("com.vek.app.math/VideoBt");
    app->Step(120);
    // The page must be seen gone first, or the wait below could succeed before the video had even
    // started.
    EXPECT_TRUE(app->Find("MainPage").is_null());
    WaitFor("MainPage");
    EXPECT_TRUE(app->Find("PanelMessage").is_null());
    Quit();
}

TEST_F(ParentJourney, TheTestSceneShowsItsArmaturesWithoutItsPictureAndLeadsHome) {
    // No server is started here and the address is the bare API host, so the picture is expected
    // to stay without a sprite while the rest of the scene works.
    config["settings"]["TestPictureUrl"] = config["settings"]["ApiHost"];
    Launch({"--scene", "TestLevelScene"});
    WaitFor("Worlds/ejafifuuu");
    EXPECT_EQ(app->Find("Worlds/ejafifuuu 3")["animation"], "2");
    EXPECT_FALSE(app->Find("TestLevelScene/Picture").contains("sprite"));
    app->Tap("TestLevelScene/btnBack");
    app->WaitForScene("SchoolScene");
    Quit();
}

}  // namespace
}  // namespace pomari
