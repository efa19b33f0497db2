#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/assets/asset.h"

struct Mix_Chunk;

namespace pomari {

/// A decoded sound.
class AudioClip : public Asset {
public:
    static constexpr std::array kExtensions{".ogg", ".mp3"};
    /// In seconds: far longer than any clip of the content, whose longest plays 18 s. A longer clip is refused before
    /// it is decoded, since it would hold more memory than a device can spare.
    static constexpr double kMaxLength = 10 * 60;

    /// Takes what the clip will hold decoded from its source's budget first.
    static std::shared_ptr<AudioClip> Decode(const AssetFile& file);

    /// Decodes the bytes of an OGG or MP3 file; throws when they are neither, or when they play longer than
    /// `kMaxLength`, before decoding them.
    explicit AudioClip(std::string_view bytes);

    /// In seconds.
    float Length() const;
    Mix_Chunk* Samples() const { return samples.get(); }

private:
    /// The same, taking what the clip will hold decoded from the budget of `source`, when there is one, first.
    AudioClip(std::string_view bytes, const AssetSource* source);

    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples;
};

}  // namespace pomari
