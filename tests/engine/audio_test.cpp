#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

class AudioTest : public test::EngineTest {
protected:
    std::shared_ptr<AudioClip> HalfSecondTone(const std::string& file) {
        EXPECT_EQ(test::ChildProcess(
                      {"sox", "-n", "-r", "22050", dataFolder / file, "synth", "0.5", "sine", "440", "vol", "0.5"})
                      .Wait(),
                  0);
        return FolderSource(dataFolder.Path()).Load<AudioClip>(file);
    }
};

TEST_F(AudioTest, AClipPlaysForItsLengthAlsoDuringAPauseAndALoopUntilItsObjectIsHidden) {
    EXPECT_NEAR(HalfSecondTone("tone.mp3")->Length(), 0.5, 0.1);
    auto& source = Spawn<AudioSource>();
    source.PlayClip(HalfSecondTone("tone.ogg"));
    game_time::SetScale(0);
    Step(28);
    EXPECT_TRUE(source.IsPlaying());
    Step(4);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Step(100);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADamagedSoundIsAnErrorThatNamesIt) {
    for (const std::string bytes : {"", "<html>", "OggS and then nothing", "ID3", "\xFF\xFF\xFF\xFF"}) {
        AddAsset("broken.ogg", bytes);
        EXPECT_FALSE(resources::Load<AudioClip>("broken"));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.ogg")));
    }
}

}  // namespace
}  // namespace pomari
