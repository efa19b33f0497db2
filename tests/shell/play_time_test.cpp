/*
 * Checks that two hours of play bring a rest of five minutes, and what counts, delays, ends or
 * outlives it. The tests move the calendar instead of waiting: After jumps ahead and then runs
 * frames so that the shell notices the new time. Restart throws the singletons away, so what is
 * known afterwards must come from storage. The name of the open scene tells whether a rest is on.
 */
#include "engine/core/calendar.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "loading/loading_ctrl.h"
#include "server/data_converter.h"
#include "shell/rest/study_time_service.h"
#include "shell/user_default_key.h"
#include "support/overlay_test.h"

namespace pomari::shell {
namespace {

constexpr int64_t kSomeMorning = 1'750'000'000;
constexpr int kDay = 24 * 3600;

class PlayTimeTest : public test::OverlayTest {
protected:
    // Only the hour is moved, while minutes and seconds stay. In UTC the constant falls at
    // 15:06:40, so five hours are taken off and the tests begin at 10:06:40.
    PlayTimeTest() {
        // At ten, so that no test runs into the next day.
        calendar::Set(kSomeMorning + (10 - calendar::ToLocal(kSomeMorning).hour) * 3600);
        Open("Lesson");
    }

    void Open(const std::string& scene) {
        AddAsset("Scenes/" + scene + ".json", R"({"objects": []})");
        Scene::Load(scene);
        Step();
    }
    /// Lets that much time pass, the last second or so of it in frames, and gives the open scene.
    std::string After(int seconds) {
        // After(1) leaves the calendar where it is and only runs the frames, which gives a change
        // that is already due the time to happen.
        calendar::Set(calendar::UnixSeconds() + seconds - 1);
        Step(62);
        return Scene::Name();
    }
    // The focus goes first, while the service still exists to account for the open stretch. The
    // clock moves before the new manager is made, so the gap belongs to no session. `manager` has
    // to be set again because the old object is gone.
    void Restart(int secondsLater) {
        Scene::NotifyFocus(false);
        GameManager::DestoryInstance();
        StudyTimeService::DestoryInstance();
        Open("Lesson");
        calendar::Set(calendar::UnixSeconds() + secondsLater);
        manager = GameManager::EnsureExists();
        Step();
    }
};

TEST_F(PlayTimeTest, TwoHoursBringFiveMinutesOfRestAndThenTheLessonWithItsBackButton) {
    manager->ShowBtnBack();
    // 7197 seconds stay below the allowance of 7200, and five more pass it. The rest is bracketed
    // likewise: 297 seconds are under its 300, and 302 are over. The last 7000 show that counting
    // began anew after the rest.
    EXPECT_EQ(After(7197), "Lesson");
    EXPECT_EQ(After(5), "RestScene");
    EXPECT_FALSE(manager->GetIsShowStatus());
    EXPECT_EQ(After(297), "RestScene");
    EXPECT_EQ(After(5), "Lesson");
    EXPECT_TRUE(manager->GetIsShowStatus());
    EXPECT_EQ(After(7000), "Lesson");
}

TEST_F(PlayTimeTest, OnlyTodaysTimeInTheForegroundCountsAndEachStretchOnce) {
    After(4000);
    Scene::NotifyFocus(false);
    // If the second loss of focus added the same 4000 seconds again, the total would be 8000 and
    // the rest would come too early. Counted once, 4000 and the later 3000 make 7000, and the 5000
    // in the background add nothing.
    Scene::NotifyFocus(false);
    EXPECT_EQ(After(5000), "Lesson");
    Scene::NotifyFocus(true);
    EXPECT_EQ(After(3000), "Lesson");
    Restart(kDay);
    EXPECT_EQ(After(7000), "Lesson");
    // A restart on the same day keeps the count: 7000 and 210 make 7210, just past the allowance.
    Restart(60);
    EXPECT_EQ(After(210), "RestScene");
}

TEST_F(PlayTimeTest, TheRestWaitsForAPauseALoadAndAnExcludedScene) {
    game_time::SetScale(0);
    EXPECT_EQ(After(8000), "Lesson");
    // The pause ends and the loading flag is set without a frame in between, since the rest is
    // already due and would begin in that frame.
    game_time::SetScale(1);
    loading::LoadingCtrl::getInstance().IsLoading = true;
    EXPECT_EQ(After(1), "Lesson");
    loading::LoadingCtrl::getInstance().IsLoading = false;
    Open("VideoScene2");
    EXPECT_EQ(After(1), "VideoScene2");
    Open("Lesson");
    EXPECT_EQ(After(1), "RestScene");
}

TEST_F(PlayTimeTest, ARestSurvivesARestartUnlessItIsOverOrDamaged) {
    ASSERT_EQ(After(7210), "RestScene");
    Restart(200);
    EXPECT_EQ(After(1), "RestScene");
    // About 200 + 1 + 110 = 311 seconds have passed since the rest began, so it is over. After a
    // restart it leads to MainLoadingScene and not back to the lesson.
    EXPECT_EQ(After(110), "MainLoadingScene");

    Restart(0);
    ASSERT_EQ(After(7210), "RestScene");
    Restart(301);
    EXPECT_EQ(After(1), "Lesson");

    ASSERT_EQ(After(7210), "RestScene");
    Preferences::SetString(UserDefaultKey::BeginRestTime, "soon");
    // No time passes here, so a readable start would still leave nearly the whole rest. Finding
    // the lesson shows that the unreadable one was dropped.
    Restart(0);
    EXPECT_EQ(After(1), "Lesson");
}

TEST_F(PlayTimeTest, ARestBegunInEitherPassOfTheHourThatTheClocksGoBackKeepsItsTimeOverARestart) {
    constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
    constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
    // The clock shows 02:30 in Berlin, or 01:30 in New York, in both passes: an hour apart.
    const struct {
        const char* trace;
        const char* zone;
        int64_t start;
        bool afterASummerDate;
    } cases[] = {{"Berlin, first pass", kBerlin, 1'761'438'600, false},
                 {"Berlin, second pass", kBerlin, 1'761'442'200, false},
                 {"Berlin, second pass, after a summer date", kBerlin, 1'761'442'200, true},
                 {"New York, first pass", kNewYork, 1'762'061'400, false},
                 {"New York, second pass", kNewYork, 1'762'065'000, false}};
    for (const auto& [trace, zone, start, afterASummerDate] : cases) {
        SCOPED_TRACE(trace);
        setenv("TZ", zone, 1);
        tzset();
        // The new session begins 100 seconds more than the allowance before `start`, so the rest
        // falls due when the clock jumps there.
        calendar::Set(start - StudyTimeService::kAllowanceSeconds - 100);
        Restart(0);
        calendar::Set(start);
        ASSERT_EQ(After(1), "RestScene");
        // Converting a summer date between storing the rest's start and reading it back must not
        // change which pass of the repeated hour is meant.
        if (afterASummerDate) server::DataConverter::StringToDateTime("2025-07-01 12:00:00", "yyyy-MM-dd HH:mm:ss");
        Restart(200);
        EXPECT_EQ(After(1), "RestScene");
        // About 294 of the 300 seconds are over here, and ten more end the rest. Taking the wrong
        // pass would shift the start by 3600 seconds and fail one of these checks.
        EXPECT_EQ(After(92), "RestScene");
        EXPECT_EQ(After(10), "MainLoadingScene");
    }
}

TEST_F(PlayTimeTest, TheGateEndsTheRestAndAScreenWithoutBackButtonGetsNone) {
    ASSERT_EQ(After(7210), "RestScene");
    Tap("Rest/btnCancel");
    TapDigits(GateAnswer());
    EXPECT_EQ(After(1), "Lesson");
    // ShowBtnBack was not called before this rest, so there is no button to bring back.
    EXPECT_FALSE(manager->GetIsShowStatus());
}

TEST_F(PlayTimeTest, AListSceneComesBackFromTheRestWithoutTheLessonsBackButton) {
    for (const char* list : {"MainScene", "ExamListScene", "ReadListScene2", "SpellListScene", "WriteListScene1"}) {
        SCOPED_TRACE(list);
        Open(list);
        manager->ShowBtnBack();
        ASSERT_EQ(After(7210), "RestScene");
        EXPECT_EQ(After(301), list);
        EXPECT_FALSE(manager->GetIsShowStatus());
    }
}

TEST_F(PlayTimeTest, TheCompletionMarkLastsForTheDayAndTheUser) {
    StudyTimeService& service = StudyTimeService::getInstance();
    service.SetLastCompleteTime();
    EXPECT_TRUE(service.IsCompleteOnce());
    calendar::Set(calendar::UnixSeconds() + kDay);
    EXPECT_FALSE(service.IsCompleteOnce());
    // The new day is marked as well, so that the last check can fail only because of the user and
    // not because of the date.
    service.SetLastCompleteTime();
    Preferences::SetInt(UserDefaultKey::UserId, 2);
    EXPECT_FALSE(service.IsCompleteOnce());
}

}  // namespace
}  // namespace pomari::shell
