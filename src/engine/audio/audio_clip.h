#pragma once

#include <array>
#include <string_view>

#include "engine/assets/asset.h"

struct Mix_Chunk;

namespace pomari {

/// A decoded sound.
class AudioClip : public Asset {
public:
    static constexpr std::array kExtensions{".ogg", ".mp3"};
    static std::shared_ptr<AudioClip> Decode(const AssetFile& file) { return std::make_shared<AudioClip>(file.bytes); }

    /// Decodes the bytes of an OGG or MP3 file; throws when they are neither.
    explicit AudioClip(std::string_view bytes);

    /// In seconds.
    float Length() const;
    Mix_Chunk* Samples() const { return samples.get(); }

private:
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples;
};

}  // namespace pomari
