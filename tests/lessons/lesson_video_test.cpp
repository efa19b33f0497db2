/*
 * Checks how lesson videos and their controls behave when paused, skipped, chained, damaged or
 * left early. The helpers put videos and scenes into one loading queue, and when a video ends,
 * fails or is skipped the lesson moves on to what follows. The tests time their checks by the
 * video's own clock or its first frame, because the controls hide 5 seconds after that frame or
 * after the tap that brought them back.
 */
#include "engine/platform/screen.h"
#include "engine/storage/files.h"
#include "engine/video/video_player.h"
#include "lessons/drivers/english_scene_helper.h"
#include "lessons/drivers/spell_scene_helper.h"
#include "loading/loading_ctrl.h"
#include "promotion/app_recommend_helper.h"
#include "support/fake_host.h"
#include "support/lesson_test.h"

namespace pomari::lessons {
namespace {

using namespace testing;

class LessonVideoTest : public test::LessonTest {
protected:
    static constexpr int kLevelId = 4;

    LessonVideoTest() {
        SpellSceneHelper::LevelId = kLevelId;
        InstallScenes(kLevelId, "Write", "writeresources", {"writescene_1", "writescene_2", "writescene_3"});
    }

    /// The time of the scene's video by its own clock, which starts at its first picture, as the controls count, and
    /// stands still while the video waits for its decoder. A scene is reached only after its transition, by when the
    /// video may have played for a while, or not yet started.
    static float VideoTime() { return SceneObject::FindFirst<VideoPlayer>()->CurrentTime(); }

    // The order matters: the tracing scene is queued behind the videos and comes when they are
    // through.
    void PlayThenTrace(const std::vector<std::string>& names) {
        SpellSceneHelper::LoadVideo(names, false);
        SpellSceneHelper::LoadWriteScene();
    }
};

TEST_F(LessonVideoTest, TheControlsPauseSkipAndHideThemselves) {
    InstallVideos(kLevelId, {"a.mp4", "b.mp4"}, 60);
    // The name in the middle has no file and must be passed over, so that btnSkin below goes from
    // a.mp4 to a playing b.mp4.
    PlayThenTrace({"a.mp4", "missing.mp4", "b.mp4"});
    ASSERT_TRUE(Reaches("RecommendVideoScene"));
    const auto player = SceneObject::FindFirst<VideoPlayer>();
    ASSERT_TRUE(StepUntil([] { return VideoTime() > 0; }));
    Tap("btnPlay");
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(Shows("btnSkin"));

    StepSeconds(5);
    EXPECT_FALSE(Shows("btnSkin") || Shows("btnPlay") || Shows("btnGameBack"));
    Tap(screen::Size() / 2.0f);
    EXPECT_TRUE(Shows("btnSkin") && Shows("btnPlay") && Shows("btnGameBack"));

    Tap("btnSkin");
    EXPECT_TRUE(player->IsPlaying());
    // However often it is tapped, only one item is taken from the queue.
    SpellSceneHelper::LoadVideo("later.mp4", false);
    for (int tap = 0; tap < 3; ++tap) SceneObject::Find("RecommendVideo")->Send("ClickSkin");
    ASSERT_TRUE(Reaches("writescene_1"));
    // The video queued last is still waiting, so the extra taps have not taken it.
    EXPECT_TRUE(loading::LoadingCtrl::getInstance().HaveScene());
}

TEST_F(LessonVideoTest, TheNextVideoBringsTheControlsBackForTheirWholeTime) {
    InstallSample(promotion::AppRecommendType::English);
    const int levelId = promotion::AppRecommendHelper::LevelId;
    InstallVideos(levelId, {"scene_2.mp4"}, 6);
    // Longer than the first, so that it is still playing when the controls have been counted down
    // afresh after the taps.
    InstallVideos(levelId, {"scene_3.mp4"}, 8);
    const auto showsControls = [] { return Shows("btnSkin") && Shows("btnPlay") && Shows("btnGameBack"); };
    const auto showsNone = [] { return !Shows("btnSkin") && !Shows("btnPlay") && !Shows("btnGameBack"); };

    // The reading part of the English lesson queues two videos for one scene.
    EnglishSceneHelper::LoadReadScene();
    ASSERT_TRUE(Reaches("RecommendVideoScene"));
    // The controls hide 5 s after the first video's first picture, and the second video starts 6 s after it.
    ASSERT_TRUE(StepUntil([] { return VideoTime() >= 5.25f; }));
    EXPECT_TRUE(showsNone());

    bool hasSecondFrame = false;
    // Added while the first video is playing, so the next first frame it reports is that of the
    // second video.
    SceneObject::FindFirst<VideoPlayer>()->onFirstFrame.Add({&owner, [&] { hasSecondFrame = true; }});
    ASSERT_TRUE(StepUntil([&] { return hasSecondFrame; }));
    EXPECT_TRUE(showsControls());
    Tap(screen::Size() / 2.0f);
    EXPECT_TRUE(showsNone());
    Tap(screen::Size() / 2.0f);
    EXPECT_TRUE(showsControls());
    // Counted from that tap, not from the video's first frame.
    StepSeconds(4.9f);
    EXPECT_TRUE(showsControls());
    StepSeconds(0.2f);
    EXPECT_TRUE(showsNone());
}

TEST_F(LessonVideoTest, AVideoThatWasSkippedEarlyDoesNotHideTheControlsOfTheNext) {
    InstallVideos(kLevelId, {"open.mp4", "lesson_1.mp4"}, 8);
    SpellSceneHelper::LoadFirstScene();
    ASSERT_TRUE(Reaches("RecommendVideoScene"));
    // Skipped at 3 s, the first video's countdown would have run out 2 s later, well within the
    // 4.9 s for which the controls must stay.
    ASSERT_TRUE(StepUntil([] { return VideoTime() >= 3; }));
    bool hasSecondFrame = false;
    SceneObject::FindFirst<VideoPlayer>()->onFirstFrame.Add({&owner, [&] { hasSecondFrame = true; }});
    Tap("btnSkin");
    ASSERT_TRUE(StepUntil([&] { return hasSecondFrame; }));
    StepSeconds(4.9f);
    EXPECT_TRUE(Shows("btnSkin"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shows("btnSkin"));
}

TEST_F(LessonVideoTest, VideosThatCannotPlayNeverLeaveTheScreenCovered) {
    InstallVideos(kLevelId, {});
    Install(kLevelId, "Video/empty.mp4", "");
    // The first 300 bytes of a real video: together with the absent and the empty file this makes
    // three ways to fail.
    Install(kLevelId, "Video/trailer.mp4", files::Read(buildFolder / "video.mp4")->substr(0, 300));
    PlayThenTrace({"missing.mp4", "empty.mp4"});
    ASSERT_TRUE(Reaches("writescene_1"));

    // Neither this video nor the cut trailer after it can play, yet the offer has to appear and
    // let the child leave.
    SpellSceneHelper::CompleteLevel("missing.mp4");
    LeaveFromOffer();

    // Nothing is queued behind this one.
    SpellSceneHelper::LoadVideo("empty.mp4", true);
    EXPECT_TRUE(Reaches("AppRecommendDetails"));
}

TEST_F(LessonVideoTest, AVideoThatEndsWhileTheChildIsLeavingDoesNotChangeTheWay) {
    InstallVideos(kLevelId, {"a.mp4"}, 3);
    PlayThenTrace({"a.mp4"});
    ASSERT_TRUE(Reaches("RecommendVideoScene"));
    const auto player = SceneObject::FindFirst<VideoPlayer>();
    // Leaves the 3 s video less than 0.1 s from its end, which then falls into the way back and
    // must not lead to the tracing scene.
    ASSERT_TRUE(StepUntil([&] { return player->CurrentTime() > 2.9f; }));
    SpellSceneHelper::ActionBack();
    EXPECT_TRUE(Reaches("AppRecommendDetails"));
}

TEST_F(LessonVideoTest, TheOfferStaysAndItsButtonAsksTheHostForTheApp) {
    test::FakeHost host;
    InstallVideos(kLevelId, {"trailer.mp4"});
    SpellSceneHelper::LoadVideo("trailer.mp4", true);
    ASSERT_TRUE(StepUntil([] { return Shows("btnDownload") && VideoTime() > 0; }));
    // Past the 5 s after which controls hide: play and skip are gone, while the download and back
    // buttons stay.
    StepSeconds(6);
    EXPECT_FALSE(Shows("btnSkin") || Shows("btnPlay"));
    Tap("btnDownload");
    EXPECT_THAT(host.calls, Contains(StartsWith("GoToScore(")));
    EXPECT_TRUE(Shows("btnGameBack"));
}

TEST_F(LessonVideoTest, TheSmallWidgetWaitsForItsButtonAndPlaysAgainAfterItsEnd) {
    InstallVideos(kLevelId, {});
    const auto widget = Build(R"({"name": "Widget", "components": {"Canvas": {}, "VideoControl": {"video": ")" +
                              (buildFolder / "video.mp4") + R"("}}, "children": [{"name": "Frame"},
        {"name": "Video", "components": {"VideoPlayer": {}}},
        {"name": "Start", "size": [90, 90], "components": {"Button": {}}}]})");
    const auto player = widget->Child("Video")->Get<VideoPlayer>();
    // Thirty steps without a tap show that it does not start by itself; the second round shows
    // that its end leaves the button working.
    Step(30);
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(player->IsPlaying());
        Tap("Widget/Start");
        EXPECT_TRUE(player->IsPlaying());
        ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }));
    }
}

}  // namespace
}  // namespace pomari::lessons
