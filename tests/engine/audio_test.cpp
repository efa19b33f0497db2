#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_length.h"
#include "engine/core/game_time.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/media_files.h"
#include "support/threads.h"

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

TEST_F(AudioTest, ASoundsLengthIsReadWithoutDecodingItAsWhatItPlaysOrALittleMore) {
    const auto minuteOf = [&](const std::string& file) {
        EXPECT_EQ(
            test::ChildProcess({"sox", "-n", "-r", "22050", dataFolder / file, "synth", "60", "sine", "440"}).Wait(),
            0);
        return files::Read(dataFolder / file).value();
    };
    const std::string ogg = minuteOf("minute.ogg");
    const struct {
        const char* name;
        std::string bytes;
        double seconds;
    } cases[] = {
        {"ogg", ogg, 60},
        {"mp3", minuteOf("minute.mp3"), 60},
        {"three hours of ogg", test::RepeatedOgg(ogg, 180), 3 * 60 * 60},
    };
    for (const auto& each : cases) {
        EXPECT_GE(SoundLength(each.bytes), each.seconds) << each.name;
        EXPECT_LT(SoundLength(each.bytes), each.seconds * 1.02 + 0.1) << each.name;
    }
}

TEST_F(AudioTest, ABuiltInSoundDecodesOnSeveralThreadsAtOnce) {
    const std::string bytes =
        *FolderSource(application::ProgramFolder() + "/assets").Read("Audios/Common/common_click.ogg");
    EXPECT_EQ(test::FailuresOnThreads(8, 40, [&](int) { AudioClip{bytes}; }), 0);
}

TEST(MixerTest, WhatPlaysBeforeTheDeviceOpensIsHeardOnIt) {
    const test::TempFolder folder;
    const std::string tone = folder / "tone.ogg";
    ASSERT_EQ(test::ChildProcess({"sox", "-n", "-r", "22050", tone, "synth", "1", "sine", "440"}).Wait(), 0);
    // This driver writes what the device would play into a file.
    const std::string heard = folder / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);

    Mixer mixer(false);
    std::ifstream file(tone, std::ios::binary);
    const auto clip = std::make_shared<AudioClip>(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_NE(Mixer::Play(clip, 1, true), 0);
    EXPECT_FALSE(std::filesystem::exists(heard));

    mixer.OpenDevice();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::ifstream output(heard, std::ios::binary);
    const std::string samples(std::istreambuf_iterator<char>(output), {});
    EXPECT_GT(samples.size(), Mixer::kBytesPerSecond / 10);
    EXPECT_NE(samples.find_first_not_of('\0'), std::string::npos) << "only silence was played";
}

}  // namespace
}  // namespace pomari
