#pragma once

#include <cstdint>
#include <memory>
#include <shared_mutex>

namespace pomari {

class AudioClip;
class SoundStream;

/// The sound output, open for as long as the engine runs. It starts silent, because finding and opening the sound
/// device takes long enough to hold up the first picture; `OpenDevice` then moves it to the device. Where there is no
/// device it goes on silently.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerSecond = kSampleRate * kChannels * sizeof(int16_t);

    /// Names one playing of a clip; 0 names none.
    using Voice = uint64_t;

    explicit Mixer(bool silent);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Moves the output to the sound device. What plays starts again there, and clips stay valid, because the output
    /// keeps its format. A silent mixer stays silent.
    void OpenDevice();

    /// Held while a clip's samples are made into the library's chunk, which needs the output open.
    static std::shared_lock<std::shared_mutex> KeepOpen();

    static Voice Play(std::shared_ptr<AudioClip> clip, float volume, bool loop);
    static void SetVolume(Voice voice, float volume);
    static void Stop(Voice voice);

    /// A stream is heard until it is removed, which must happen before it is destroyed.
    static void AddStream(SoundStream& stream);
    static void RemoveStream(SoundStream& stream);

private:
    /// Whether `OpenDevice` has nothing left to do: the mixer is silent for good, or has moved to the device.
    bool keepsItsOutput;
};

}  // namespace pomari
