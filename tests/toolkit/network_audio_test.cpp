/*
 * Plays a sound from a scripted server through AudioHelper and checks the copy kept under
 * AudioCache. `play` starts a playback, steps until the callback has run and tells whether the
 * source got a clip.
 */
#include "engine/audio/audio_source.h"
#include "shell/game_manager.h"
#include "support/server_test.h"
#include "toolkit/audio_helper.h"

namespace pomari::toolkit {
namespace {

using NetworkAudioTest = test::ServerTest;

TEST_F(NetworkAudioTest, ASoundIsFetchedOnceAgainWhenItsFileIsDamagedAndAFailureStillCallsBack) {
    shell::GameManager::EnsureExists();
    auto& source = Spawn<AudioSource>();
    const std::string url = scripted.Url("sound.mp3"), cached = "AudioCache/" + AudioHelper::GetFileName(url);
    const auto play = [&] {
        bool ended = false;
        AudioHelper::PlayNetworkAudio(source, url, {}, {&owner, [&] { ended = true; }});
        EXPECT_TRUE(StepUntil([&] { return ended; }));
        return source.clip != nullptr;
    };
    const std::string sound =
        FolderSource(application::Current().assetFolder).Read("Audios/Common/common_click.ogg").value();
    scripted.Answer(200, sound);
    // Both plays must succeed while the server sees one request, so the second is served from the
    // cached copy.
    EXPECT_TRUE(play() && play());
    EXPECT_EQ(scripted.Requests("sound").size(), 1);

    dataFolder.Write(cached, "damaged");
    EXPECT_TRUE(play());
    EXPECT_TRUE(Saved(cached) == sound);

    // Damaged copy and useless reply together: no clip is set, the bad file is removed, and `play`
    // still sees its callback.
    dataFolder.Write(cached, "damaged");
    scripted.Answer(200, "<html>");
    EXPECT_FALSE(play());
    EXPECT_EQ(Saved(cached), "(missing)");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("sound.mp3")));
}

}  // namespace
}  // namespace pomari::toolkit
