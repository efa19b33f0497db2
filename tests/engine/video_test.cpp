/*
 * Plays a real video file, made by the ffmpeg program for each test, through a VideoPlayer on a
 * canvas, and reads its sound through a SoundStream. The player's callbacks are written as words
 * into one list, and the tests step the engine until the list is long enough, then compare it as a
 * whole. The sound tests leave the player alone: they decode with a VideoFile and set the clock by
 * PlayAt themselves.
 */
#include "engine/audio/sound_stream.h"
#include "engine/core/game_time.h"
#include "engine/platform/screen.h"
#include "engine/storage/files.h"
#include "engine/video/video_player.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

using testing::ElementsAre;

class VideoTest : public test::EngineTest {
protected:
    // The members below are initialised before this body runs, so it can already use the player
    // and the file name. The file has 25 pictures, numbered from 0, so the box is drawn on number
    // 24 alone.
    VideoTest() {
        player->onFirstFrame.Add({&owner, [this] { events.emplace_back("first"); }});
        player->onFinished.Add({&owner, [this] { events.emplace_back("finished"); }});
        player->onLoop.Add({&owner, [this] { events.emplace_back("loop"); }});
        player->onError.Add({&owner, [this](const std::string&) { events.emplace_back("error"); }});
        // One second with a tone: white, and in the very last picture black above.
        test::ChildProcess({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "color=white:90x60:r=25:d=1", "-f", "lavfi",
                            "-i", "sine=d=1", "-vf", "drawbox=h=30:c=black:t=fill:enable='eq(n,24)'", "-pix_fmt",
                            "yuv420p", "-movflags", "faststart", file})
            .Wait();
    }

    // Waits for at least this many events in total since the list was last empty; surplus ones
    // stay in it and fail the later comparison.
    bool WaitForEvents(size_t count) {
        return StepUntil([&] { return events.size() >= count; });
    }

    const std::string file = dataFolder / "video.mp4";
    const Handle<VideoPlayer> player = Build(R"({"name": "ui", "components": {"Canvas": {}}, "children": [
        {"name": "video", "size": [600, 200], "components": {"VideoPlayer": {}}}]})")
                                           ->Child("video")
                                           ->Get<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoTest, AVideoPlaysForItsLengthPausesAndHoldsItsLastPictureUndistorted) {
    player->Open(file);
    // A paused player still shows its first picture, but its time doesn't move.
    player->Pause();
    ASSERT_TRUE(WaitForEvents(1));
    Screenshot();
    Step(100);
    EXPECT_EQ(player->CurrentTime(), 0);

    // The video must run to its end although game time stands still.
    game_time::SetScale(0);
    player->Play();
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_THAT(events, ElementsAre("first", "finished"));
    EXPECT_NEAR(player->CurrentTime(), 1, 0.05);
    EXPECT_FALSE(player->IsPlaying());

    const Bitmap shot = Screenshot();
    // Offsets from the middle of the screen, with y upwards: the box was drawn at the picture's
    // top, and is expected at +50.
    const auto brightness = [&](int x, int y) { return shot.At(screen::Width() / 2 + x, screen::Height() / 2 + y).g; };
    // A picture of 90x60 fits into 600x200 as 300x200, so it ends 150 from the middle: 140 is
    // still white, 160 is outside.
    EXPECT_GT(brightness(140, -50), 0.9);
    EXPECT_LT(brightness(160, -50), 0.1);
    EXPECT_LT(brightness(0, 50), 0.1);
}

TEST_F(VideoTest, ALoopingVideoNeverFinishes) {
    player->loop = true;
    player->Open(file);
    ASSERT_TRUE(WaitForEvents(3));

    // Each end of a pass gives "loop" in place of "finished".
    EXPECT_THAT(events, ElementsAre("first", "loop", "loop"));
}

TEST_F(VideoTest, WhatCannotBePlayedEndsInOneErrorAndWhatBreaksOffFinishes) {
    const std::string bytes = files::Read(file).value();
    // The last two lead to the playable video by way of a list and of a concat address, and must
    // be refused all the same.
    for (const std::string& bad :
         {dataFolder / "absent.mp4", dataFolder.Write("empty.mp4", ""),
          dataFolder.Write("head.mp4", bytes.substr(0, 300)),
          dataFolder.Write("list.mp4", "ffconcat version 1.0\nfile video.mp4\n"), "concat:" + file}) {
        player->Open(bad);
        ASSERT_TRUE(WaitForEvents(1));
        // Gives a second event time to show up, so that "error" is proved to come alone.
        Step(5);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("error")) << bad;
    }

    // The faststart option put the index at the front, so a file cut at two thirds can still be
    // opened and played as far as it goes.
    player->Open(dataFolder.Write("cut.mp4", bytes.substr(0, bytes.size() * 2 / 3)));
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_THAT(events, ElementsAre("first", "finished"));
}

TEST_F(VideoTest, TheSoundIsDecodedAheadAndFollowsTheClock) {
    SoundStream sound;
    const std::atomic<bool> cancelled = false;
    // Only one picture is asked for, and the VideoFile is gone after this line; the stream keeps
    // the sound decoded by then.
    VideoFile(file, sound, cancelled).NextFrame();
    const auto isHeard = [&] {
        std::vector<int16_t> output(1024);
        sound.MixInto(output);
        return std::ranges::max(output) > 1000;
    };

    // Silent until a clock time has been given.
    EXPECT_FALSE(isHeard());
    sound.PlayAt(0.5);
    EXPECT_TRUE(isHeard());
    // The tone is in the file at 0.2 too, but the clock has gone back from 0.5, and what the
    // stream holds now lies later.
    sound.PlayAt(0.2);
    EXPECT_FALSE(isHeard()) << "ahead of the clock";
    sound.PlayAt(1.2);
    EXPECT_FALSE(isHeard()) << "past its end";
}

TEST_F(VideoTest, AMonoSoundIsHeardInBothChannelsAtItsOwnLevel) {
    SoundStream sound;
    const std::atomic<bool> cancelled = false;
    VideoFile(file, sound, cancelled).NextFrame();
    sound.PlayAt(0.5);
    std::vector<int16_t> output(2048);
    sound.MixInto(output);

    // The tone peaks at an eighth of the full scale, and must reach both channels so, as a clip of one channel does.
    int left = 0;
    int right = 0;
    // Samples alternate between left and right, so each pair is one moment.
    for (size_t i = 0; i + 1 < output.size(); i += 2) {
        left = std::max<int>(left, output[i]);
        right = std::max<int>(right, output[i + 1]);
    }
    // 32768 / 8 = 4096, with some room for the lossy sound coding; the two channels must agree
    // exactly.
    EXPECT_NEAR(left, 4096, 200);
    EXPECT_EQ(left, right);
}

}  // namespace
}  // namespace pomari
