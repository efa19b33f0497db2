#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace pomari {

/// Sound that is decoded while it plays, in the mixer's format, and kept in step with a clock. Any thread may use it.
class SoundStream {
public:
    void Append(std::span<const int16_t> more);
    /// Plays on from where it is, unless that is audibly apart from `seconds`.
    void PlayAt(double seconds);
    void Pause();

    /// Adds the next samples to the output. Only the mixer calls it.
    void MixInto(std::span<int16_t> output);

private:
    void DropPlayed();

    std::mutex mutex;
    std::deque<int16_t> samples;
    int64_t first = 0;   ///< The number of the first sample that is held.
    int64_t cursor = 0;  ///< The number of the sample that is played next.
    bool playing = false;
};

}  // namespace pomari
