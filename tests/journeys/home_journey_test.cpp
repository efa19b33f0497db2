/*
 * Plays through the home screen as a child would, by swipes, taps and the scenes that follow from
 * them. Each test launches the real program and steers it by commands, then reads the object tree
 * or the saved preferences to see what happened. The picture of the current category tells which
 * slot the globe has reached.
 */
#include "engine/core/format.h"
#include "support/journey_test.h"

namespace pomari {
namespace {

class HomeJourney : public test::JourneyTest {
protected:
    void Swipe(int distance) {
        const Json from = app->Find("touchArea")["tap"];
        const int x = from[0], y = from[1];
        // The move between press and release is what sets this apart from a tap. A negative
        // distance drags to the left, which leads to the next slot: -200 goes from slot 0 to 1.
        app->Ask(Format("down {} {}", x, y));
        app->Ask(Format("move {} {}", x + distance, y));
        app->Ask(Format("up {} {}", x + distance, y));
    }

    void WaitForSlot(int slot) {
        const std::string sprite = Format("Sprites/category{}", slot);
        app->WaitUntil([&] { return app->Find("categoryImage")["sprite"] == sprite; }, sprite, 3);
    }
};

TEST_F(HomeJourney, WithoutAServerAChildTurnsTheGlobeAndLeavesCleanly) {
    LaunchToHome({"--size", "1024x768"});
    app->WaitUntil([&] { return !app->Find("aiosfiox").is_null(); }, "the guide");
    Swipe(-200);
    WaitForSlot(1);
    EXPECT_TRUE(app->Find("aiosfiox").is_null());
    app->Tap("btnNext");
    WaitForSlot(2);
    Swipe(200);
    WaitForSlot(1);
    app->Tap("btnPre");
    WaitForSlot(0);

    app->Tap("btnBack");
    app->WaitForScene("AndroidStartScene");
    EXPECT_THAT(app->Errors(), testing::IsEmpty());
    app->Step(120);
    // No line means that the output has ended, so the program has quit without being told to.
    EXPECT_FALSE(app->process.ReadLine()) << "it ends by itself";
    EXPECT_EQ(app->process.Wait(), 0);
}

TEST_F(HomeJourney, WithTheServerTheRefreshesArriveAndTheSecondRunHasNoGuide) {
    StartServer();
    LaunchToHome();
    // The preference must have arrived before quitting, or the first run would end without the
    // server's answer.
    app->WaitUntil([&] { return !Preference("UserDefault_IsChinaClient").is_null(); }, "the server's answer");
    Quit();

    LaunchToHome();
    // The guide could appear late, so its absence is checked only after 900 frames.
    app->Step(15 * 60);
    EXPECT_TRUE(app->Find("aiosfiox").is_null());
    Quit();
}

TEST_F(HomeJourney, TheRestScreenIsNoDeadEnd) {
    Launch({"--scene", "RestScene"});
    app->Tap("Rest/btnCancel");
    const std::string question = app->Find("Question")["text"];
    // The factors are the single digits at positions 0 and 4 of the question. With 3 and 4 the
    // answer is 12, tapped as Key1 and then Key2.
    for (const char digit : std::to_string((question.at(0) - '0') * (question.at(4) - '0'))) {
        app->Tap(std::string("Key") + digit);
    }
    app->WaitForScene("MainLoadingScene");
    app->WaitForScene("SchoolScene");
    Quit();
}

TEST_F(HomeJourney, ATapOnTheGlobeSetsOutForThatSubject) {
    LaunchToHome();
    app->Tap("btnNext");
    WaitForSlot(1);
    app->Tap("touchArea");
    app->WaitForScene("LevelScene");
    EXPECT_EQ(Preference("MainNewScenePageIndex"), 4);
    Quit();
}

TEST_F(HomeJourney, TheOpeningLeadsThroughTheMainSceneToTheLastSlot) {
    Launch({"--scene", "LaunchScene"});
    app->WaitForScene("MainScene");
    app->Tap("btnSchool");
    app->WaitForScene("SchoolScene");
    WaitForSlot(3);
    Quit();
}

}  // namespace
}  // namespace pomari
