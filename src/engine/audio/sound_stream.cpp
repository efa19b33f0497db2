/*
 * Queues decoded samples and adds them to the mixer's output in step with a clock. Positions count
 * single samples, all channels included, and one mutex guards the state.
 */
#include "engine/audio/sound_stream.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace pomari {
namespace {

constexpr int64_t kMaxDrift = Mixer::kSampleRate * Mixer::kChannels / 10;

}  // namespace

void SoundStream::Append(std::span<const int16_t> more) {
    const std::lock_guard lock(mutex);
    samples.insert(samples.end(), more.begin(), more.end());
}

void SoundStream::PlayAt(double seconds) {
    const std::lock_guard lock(mutex);
    // Cut to a whole frame before the channels are multiplied in, so that the cursor lands on the
    // first channel.
    const int64_t wanted = static_cast<int64_t>(seconds * Mixer::kSampleRate) * Mixer::kChannels;
    if (wanted - cursor > kMaxDrift) cursor = wanted;
    // Sound that has run ahead waits for the clock, so that nothing is heard twice.
    playing = cursor - wanted <= kMaxDrift;
    DropPlayed();
}

void SoundStream::Pause() {
    const std::lock_guard lock(mutex);
    playing = false;
}

void SoundStream::MixInto(std::span<int16_t> output) {
    const std::lock_guard lock(mutex);
    if (!playing) return;
    DropPlayed();
    const size_t count = std::min(output.size(), samples.size());
    for (size_t i = 0; i < count; ++i) output[i] = std::clamp<int>(output[i] + samples[i], INT16_MIN, INT16_MAX);
    // Moves on by the whole output even when samples ran short, so that late ones are dropped
    // instead of delaying the sound.
    cursor += std::ssize(output);
}

// Call with the mutex held.
void SoundStream::DropPlayed() {
    const int64_t played = std::min<int64_t>(cursor - first, std::ssize(samples));
    samples.erase(samples.begin(), samples.begin() + played);
    first += played;
}

}  // namespace pomari
