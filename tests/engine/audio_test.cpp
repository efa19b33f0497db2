/*
 * Checks how sounds are decoded, bounded in length and played. The sounds are made on the spot by
 * `sox` and `espeak-ng`, so both commands must be installed. Most tests build an `AudioClip` from
 * bytes and look at its length or its error; the others play a clip through an `AudioSource`, or
 * through a `Mixer` whose output goes to a file.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/game_time.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/media_files.h"
#include "support/peak_memory.h"
#include "support/threads.h"

namespace pomari {
namespace {

using testing::HasSubstr;

class AudioTest : public test::EngineTest {
protected:
    /// What a clip of the longest length holds decoded.
    static constexpr int64_t kMaxDecoded = static_cast<int64_t>(AudioClip::kMaxLength) * Mixer::kBytesPerSecond;
    /// Far below what decoding any of the long sounds of these tests whole takes.
    static constexpr int64_t kLittleMemory = int64_t{32} << 20;

    /// Runs a command that makes the file, and gives its bytes.
    std::string Made(const std::string& file, const std::vector<std::string>& command) {
        // A failed command is reported under the file's name, as the read after it would not tell
        // why the file is missing.
        EXPECT_EQ(test::ChildProcess(command).Wait(), 0) << file;
        return files::Read(file).value();
    }

    // `sox` chooses the format by the extension of `file`, so the same helper makes OGG and MP3
    // sounds.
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
    // Stops game time, which must not stop the sound.
    game_time::SetScale(0);
    // The half second has to end between the 28th and the 32nd step, a narrow range around the 30
    // steps that it lasts at 60 steps a second.
    Step(28);
    EXPECT_TRUE(source.IsPlaying());
    Step(4);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    // Over three times the length of the clip, so only a loop can still be playing.
    Step(100);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADamagedSoundIsAnErrorThatNamesIt) {
    for (const std::string bytes : {"", "<html>", "OggS and then nothing", "ID3", "\xFF\xFF\xFF\xFF"}) {
        AddAsset("broken.ogg", bytes);
        EXPECT_FALSE(resources::Load<AudioClip>("broken"));
        // Exactly one error is expected in each round, so taking the errors must also clear them
        // for the next one.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.ogg")));
    }
}

TEST_F(AudioTest, AnMp3WhoseTagClaimsMoreThanTheFileHoldsIsRefusedAsDamaged) {
    const std::string tone = dataFolder / "tone.mp3";
    // The sound itself is sound and only its tag is altered, so the refusal can only come from the
    // tag.
    const std::string bytes = test::WithOverlongTitle(
        Made(tone, {"sox", "-n", "-r", "44100", "-c", "1", tone, "synth", "0.3", "sine", "440"}));
    EXPECT_THAT([&] { AudioClip{bytes}; }, testing::ThrowsMessage<Error>(HasSubstr("not an MP3 sound")));
}

TEST_F(AudioTest, SpeechOfJustUnderTheLongestThatAClipMayPlayLoadsAsLongAsItPlays) {
    // Speech has many short blocks, which a count of the blocks that it could have takes for far more sound.
    constexpr double kSeconds = AudioClip::kMaxLength - 10;
    std::string text;
    // Enough text to speak for longer than `kSeconds`; `sox` then trims it to that length.
    // Numbering the sentences keeps them from being all alike.
    for (int i = 0; text.size() < 12000; ++i) text += Format("Sentence {} of the story, about a cat and a moon. ", i);
    const std::string wave = dataFolder / "speech.wav", speech = dataFolder / "speech.ogg";
    Made(wave, {"espeak-ng", "-w", wave, text});
    const std::string bytes =
        Made(speech, {"sox", wave, "-r", "44100", "-c", "2", "-C", "5", speech, "trim", "0", Format("{}", kSeconds)});
    EXPECT_NEAR(AudioClip(bytes).Length(), kSeconds, 0.1);
}

TEST_F(AudioTest, ASoundThatPlaysLongerIsRefusedOnceItsDecodingPassesTheBoundWithoutDecodingTheRest) {
    const std::string minute = dataFolder / "minute.ogg", longer = dataFolder / "longer.mp3";
    const struct {
        const char* name;
        // May contain zero bytes, so a literal with such bytes has to be given its length when the
        // string is built.
        std::string bytes;
    } cases[] = {
        {"three hours of OGG, each minute behind a page header whose body would be that minute",
         test::RepeatedOgg(Made(minute, {"sox", "-n", "-r", "8000", "-c", "1", "-C", "-1", minute, "trim", "0", "60"}),
                           180, true)},
        // The size of the tag is not in the 7 low bits of its bytes, so a decoder takes it for no tag.
        {"an MP3 file behind a tag header that claims the whole file",
         std::string("ID3\x04\x00\x00\x7F\xFF\xFF\xFF", 10) +
             Made(longer, {"sox", "-n", "-r", "8000", "-c", "1", longer, "synth",
                           Format("{}", AudioClip::kMaxLength + 120), "sine", "300"})},
    };
    for (const auto& each : cases) {
        // The peak only ever rises, so it is reset for each case; otherwise the first case would
        // hide what the second one takes.
        test::ResetPeakMemory();
        const int64_t peakBefore = test::PeakMemory();
        EXPECT_THAT(
            [&] { AudioClip{each.bytes}; },
            testing::ThrowsMessage<Error>(HasSubstr(Format("may play {} minutes at most", AudioClip::kMaxLength / 60))))
            << each.name;
        // Decoding may fill memory up to the longest allowed clip before it is refused. Going past
        // that and the small allowance would mean that the rest was decoded as well. The check is
        // left out where the measured peak is not the program's own.
        if (test::kPeakIsTheProgramsOwn)
            EXPECT_LT(test::PeakMemory() - peakBefore, kMaxDecoded + kLittleMemory) << each.name;
    }
}

TEST_F(AudioTest, ABuiltInSoundDecodesOnSeveralThreadsAtOnce) {
    const std::string bytes =
        *FolderSource(application::ProgramFolder() + "/assets").Read("Audios/Common/common_click.ogg");
    // Each call decodes the same bytes into a clip of its own, so any state shared between
    // decoders would show up as failures.
    EXPECT_EQ(test::FailuresOnThreads(8, 40, [&](int) { AudioClip{bytes}; }), 0);
}

TEST(MixerTest, WhatPlaysBeforeTheDeviceOpensIsHeardOnIt) {
    const test::TempFolder folder;
    const std::string tone = folder / "tone.ogg";
    ASSERT_EQ(test::ChildProcess({"sox", "-n", "-r", "22050", tone, "synth", "1", "sine", "440"}).Wait(), 0);
    // This driver writes what the device would play into a file.
    const std::string heard = folder / "heard.raw";
    // SDL reads these variables when it opens the audio device, so they have to be set before
    // that.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);

    Mixer mixer(false);
    std::ifstream file(tone, std::ios::binary);
    const auto clip = std::make_shared<AudioClip>(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_NE(Mixer::Play(clip, 1, true), 0);
    // The output file does not exist yet, which proves that the clip started without a device.
    EXPECT_FALSE(std::filesystem::exists(heard));

    mixer.OpenDevice();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::ifstream output(heard, std::ios::binary);
    const std::string samples(std::istreambuf_iterator<char>(output), {});
    // In 300 ms about three tenths of a second should be written; a third of that is enough, which
    // leaves time for the device to start.
    EXPECT_GT(samples.size(), Mixer::kBytesPerSecond / 10);
    EXPECT_NE(samples.find_first_not_of('\0'), std::string::npos) << "only silence was played";
}

}  // namespace
}  // namespace pomari
