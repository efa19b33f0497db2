/*
 * Tests that AudioHelper calls back once a clip's time is over, also when the source is stopped,
 * destroyed or given something it cannot play. Each test counts callbacks in calls and steps to
 * just before and just after the clip's length, so that both an early and a late call would show.
 */
#include "toolkit/audio_helper.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "shell/game_manager.h"
#include "support/engine_test.h"

namespace pomari::toolkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kCue = "Common/network";

class AudioHelperTest : public test::EngineTest {
protected:
    Action Count() {
        return {&owner, [this] { ++calls; }};
    }

    AudioSource& source = Spawn<AudioSource>();
    const float length = resources::Load<AudioClip>("Audios/Common/network")->Length();
    int calls = 0;
};

TEST_F(AudioHelperTest, TheCallbackComesAfterTheClipsLengthInGameTimeWhateverTheSourceDoes) {
    shell::GameManager::EnsureExists();
    AudioHelper::PlayAudio(source, kCue, true, Count());
    // A second clip on the same source must not cancel or move the callback that belongs to the
    // first.
    AudioHelper::PlayAudio(source, "Common/unlock_dub");
    // With time at a standstill, 30 s of steps use up none of the clip's length, so the full
    // length is still to be waited for below.
    game_time::SetScale(0);
    StepSeconds(30);
    EXPECT_TRUE(source.IsPlaying()) << "The loop flag stays set";

    game_time::SetScale(1);
    source.Owner().Destroy();
    StepSeconds(length - 0.05f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(AudioHelperTest, WithoutTheOverlayOnlyTheScriptFormCallsBack) {
    AudioHelper::PlayAudio(source, kCue, Count());
    EXPECT_TRUE(source.IsPlaying());
    // Here a spawned script is passed along besides the source. This call accounts for the single
    // callback, and the one above gives none without a GameManager.
    AudioHelper::PlayAudio(Spawn(), source, kCue, Count());
    StepSeconds(length + 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AudioHelperTest, AMissingOrDamagedClipIsLoggedAndStillCallsBack) {
    shell::GameManager::EnsureExists();
    AddAsset("Audios/torn.ogg", "OggS and no more");
    AudioHelper::PlayAudio(source, "absent", Count());
    AudioHelper::PlayAudio(source, "torn", Count());
    AudioHelper::PlayAudioClip(source, nullptr, Count());
    AudioHelper::PlayAudio(nullptr, kCue, Count());
    source.StartRoutine(AudioHelper::PlayDownloadAudio(source, dataFolder.Write("text.mp3", "<html>"), Count()));
    // Even a play that fails at once must not call back from inside the call.
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(StepUntil([&] { return calls == 4; }));
    // Five plays were started but four callbacks are expected, so this waits a clip's length
    // longer to show that no fifth comes late.
    StepSeconds(length + 1);
    EXPECT_EQ(calls, 4);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("absent"), HasSubstr("torn"), HasSubstr("no clip"), HasSubstr("text.mp3")));
}

TEST_F(AudioHelperTest, PlaysAFileAndCallsBackAtItsEnd) {
    const std::string file = application::Current().assetFolder + "/Audios/Common/network.ogg";
    source.StartRoutine(AudioHelper::PlayDownloadAudio(source, file, Count()));
    // Loading the file may take several frames, so the length is measured from the moment the
    // source plays.
    ASSERT_TRUE(StepUntil([&] { return source.IsPlaying(); }));
    StepSeconds(length - 0.05f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace pomari::toolkit
