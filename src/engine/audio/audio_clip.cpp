#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <span>
#include <utility>

#include "engine/assets/asset_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/platform/sdl_thread.h"
#include "engine/video/sound_file.h"

namespace pomari {
namespace {

/// What the longest clip holds decoded.
constexpr uint64_t kMaxDecoded = static_cast<uint64_t>(AudioClip::kMaxLength) * Mixer::kBytesPerSecond;

/// Bytes of another kind, such as a server's error page, are refused before any reader sees them.
bool LooksLikeOggOrMp3(std::string_view bytes) {
    return bytes.starts_with("OggS") || bytes.starts_with("ID3") || bytes.starts_with('\xFF');
}

/// Samples that grow as they are decoded. A large buffer grows in place, without a copy beside it.
class GrowingSamples {
public:
    GrowingSamples() = default;
    GrowingSamples(const GrowingSamples&) = delete;
    GrowingSamples& operator=(const GrowingSamples&) = delete;
    ~GrowingSamples() { std::free(data); }

    void Append(std::span<const int16_t> samples) {
        const size_t more = samples.size_bytes();
        if (size + more > capacity) Reserve(std::max(size + more, capacity + capacity / 2));
        std::memcpy(data + size, samples.data(), more);
        size += more;
    }

    size_t Size() const { return size; }

    /// Gives the buffer, to be freed with `free`, no larger than what it holds.
    uint8_t* Release() {
        Reserve(size);
        return std::exchange(data, nullptr);
    }

private:
    void Reserve(size_t bytes) {
        if (bytes == 0) return;
        void* grown = std::realloc(data, bytes);
        if (!grown) throw std::bad_alloc();
        data = static_cast<uint8_t*>(grown);
        capacity = bytes;
    }

    uint8_t* data = nullptr;
    size_t size = 0;
    size_t capacity = 0;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetFile& file) {
    // Not by make_shared, which cannot reach the constructor that takes from a budget.
    return std::shared_ptr<AudioClip>(new AudioClip(file.bytes, &file.source));
}

AudioClip::AudioClip(std::string_view bytes) : AudioClip(bytes, nullptr) {}

AudioClip::AudioClip(std::string_view bytes, const AssetSource* source) : samples(nullptr, &Mix_FreeChunk) {
    if (!LooksLikeOggOrMp3(bytes)) throw Error("not an OGG or MP3 sound");
    if (source) budgetShare = source->TakeFromBudget(0);
    // What a file says of its length counts for nothing: the samples are counted as they come out.
    GrowingSamples decoded;
    SoundFile(bytes).Decode([&](std::span<const int16_t> piece) {
        if (decoded.Size() + piece.size_bytes() > kMaxDecoded) {
            throw Error("a sound may play {} minutes at most, and this one plays longer", kMaxLength / 60);
        }
        budgetShare.Add(piece.size_bytes());
        decoded.Append(piece);
    });
    if (decoded.Size() == 0) throw Error("damaged sound (there is no sound in it)");
    const auto size = static_cast<Uint32>(decoded.Size());
    buffer.reset(decoded.Release());

    // The library makes a chunk only while the output is open, and sets its thread's error text when it cannot.
    PrepareThreadForSdl();
    const auto outputIsOpen = Mixer::KeepOpen();
    samples.reset(Mix_QuickLoad_RAW(buffer.get(), size));
    if (!samples) throw Error("cannot keep a sound ({})", Mix_GetError());
}

float AudioClip::Length() const { return static_cast<float>(samples->alen) / Mixer::kBytesPerSecond; }

}  // namespace pomari
