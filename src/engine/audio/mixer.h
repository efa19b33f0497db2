#pragma once

#include <cstdint>
#include <memory>

namespace pomari {

class AudioClip;
class SoundStream;

/// The sound output, open for as long as the engine runs. Where there is no device it goes on silently.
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

    static Voice Play(std::shared_ptr<AudioClip> clip, float volume, bool loop);
    static void SetVolume(Voice voice, float volume);
    static void Stop(Voice voice);

    /// A stream is heard until it is removed, which must happen before it is destroyed.
    static void AddStream(SoundStream& stream);
    static void RemoveStream(SoundStream& stream);
};

}  // namespace pomari
