#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/asset.h"

struct Mix_Chunk;

namespace pomari {

/// A decoded sound.
class AudioClip : public Asset {
public:
    static constexpr std::array kExtensions{".ogg", ".mp3"};
    /// In seconds: far longer than any clip of the content, whose longest plays 18 s. Decoding stops past it, since a
    /// longer clip would hold more memory than a device can spare.
    static constexpr double kMaxLength = 10 * 60;

    /// Charges what the clip holds decoded to its source's budget, as it decodes.
    static std::shared_ptr<AudioClip> Decode(const AssetFile& file);

    /// Decodes the bytes of an OGG or MP3 file; throws when they are neither, or when they play longer than
    /// `kMaxLength`, as soon as decoding passes it.
    explicit AudioClip(std::string_view bytes);

    /// In seconds.
    float Length() const;
    Mix_Chunk* Samples() const { return samples.get(); }

private:
    struct FreeBuffer {
        void operator()(uint8_t* buffer) const { std::free(buffer); }
    };

    /// The same, charging the budget of `source`, when there is one.
    AudioClip(std::string_view bytes, const AssetSource* source);

    /// What the chunk plays; it outlives the chunk.
    std::unique_ptr<uint8_t, FreeBuffer> buffer;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples;
};

}  // namespace pomari
