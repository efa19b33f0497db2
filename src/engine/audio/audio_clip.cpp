#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <cmath>
#include <mutex>

#include "engine/assets/asset_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_length.h"
#include "engine/core/error.h"
#include "engine/platform/sdl_thread.h"

namespace pomari {
namespace {

/// The library knows many more formats, whose decoders downloaded bytes have no reason to reach.
bool LooksLikeOggOrMp3(std::string_view bytes) {
    return bytes.starts_with("OggS") || bytes.starts_with("ID3") || bytes.starts_with('\xFF');
}

/// What the clip holds once decoded, in the output's format.
uint64_t DecodedSize(std::string_view bytes) {
    if (!LooksLikeOggOrMp3(bytes)) throw Error("not an OGG or MP3 sound");
    const double length = SoundLength(bytes);
    if (length > AudioClip::kMaxLength) {
        throw Error("a sound may play {} minutes at most, and this one plays up to {} minutes",
                    AudioClip::kMaxLength / 60, std::ceil(length / 60));
    }
    return static_cast<uint64_t>(std::ceil(length * Mixer::kSampleRate)) * Mixer::kBytesPerSecond / Mixer::kSampleRate;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetFile& file) {
    // Not by make_shared, which cannot reach the constructor that takes from a budget.
    return std::shared_ptr<AudioClip>(new AudioClip(file.bytes, &file.source));
}

AudioClip::AudioClip(std::string_view bytes) : AudioClip(bytes, nullptr) {}

AudioClip::AudioClip(std::string_view bytes, const AssetSource* source) : samples(nullptr, &Mix_FreeChunk) {
    const uint64_t decodedSize = DecodedSize(bytes);
    if (source) budgetShare = source->TakeFromBudget(decodedSize);
    PrepareThreadForSdl();
    const auto outputIsOpen = Mixer::KeepOpen();
    // Of two decodes at once, one now and then fails as if its bytes were no sound.
    static std::mutex decoding;
    const std::lock_guard oneAtATime(decoding);
    // Closed here, because the library forgets to when the bytes are very few.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    samples.reset(Mix_LoadWAV_RW(stream, 0));
    SDL_RWclose(stream);
    if (!samples) throw Error("damaged sound ({})", Mix_GetError());
}

float AudioClip::Length() const { return static_cast<float>(samples->alen) / Mixer::kBytesPerSecond; }

}  // namespace pomari
