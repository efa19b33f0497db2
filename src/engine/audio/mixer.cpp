/*
 * Plays clips on the channels of SDL_mixer and adds streams to the mixed result. Each slot of
 * `tracks` belongs to the channel of the same number and keeps its clip alive. The output opens on
 * a silent driver and may later be reopened on the device, with `outputMutex` keeping chunk making
 * out meanwhile. `tracks` and `lastVoice` have no lock, so calls that use them must not overlap.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_stream.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace pomari {
namespace {

constexpr int kBufferFrames = 1024;

struct Track {
    Mixer::Voice voice = 0;
    std::shared_ptr<AudioClip> clip;  ///< Kept while the output reads it.
    bool loop = false;
};

std::array<Track, 32> tracks;
Mixer::Voice lastVoice = 0;

std::shared_mutex outputMutex;

std::mutex streamsMutex;
std::vector<SoundStream*> streams;

// Called by the library on its audio thread. The lock makes `RemoveStream` wait for a running mix,
// after which the stream may be destroyed. The length changes from bytes to samples: 4096 bytes
// are 2048.
void MixStreams(void* /*unused*/, Uint8* output, int bytes) {
    const std::lock_guard lock(streamsMutex);
    for (SoundStream* stream : streams) stream->MixInto({reinterpret_cast<int16_t*>(output), bytes / sizeof(int16_t)});
}

/// No changes are allowed, so that the output has the same format on every device, and clips decoded for one play
/// on another.
bool OpenOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(Mixer::kSampleRate, AUDIO_S16SYS, Mixer::kChannels, kBufferFrames, nullptr, 0) == 0) {
        // Closing the output discards the channels and the callback, so both are set up at each
        // opening.
        Mix_AllocateChannels(tracks.size());
        Mix_SetPostMix(MixStreams, nullptr);
        return true;
    }
    // Undoes the start above, so that the next attempt can pick another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void OpenSilentOutput() {
    // This priority wins over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenOutput()) throw Error("Cannot start the sound mixer: {}", Mix_GetError());
}

void CloseOutput() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/// The track that plays a voice, or -1.
int TrackOf(Mixer::Voice voice) {
    const auto* found = std::ranges::find(tracks, voice, &Track::voice);
    // Idle tracks have voice 0, so a search for 0 would find one of them.
    return voice == 0 || found == tracks.end() ? -1 : static_cast<int>(found - tracks.begin());
}

}  // namespace

Mixer::Mixer(bool silent) : keepsItsOutput(silent) {
    // SDL starts here, and would turn signals into window events, which nobody reads in an unattended run.
    if (silent) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // None of the library's decoders is started: clips come to it decoded.
    OpenSilentOutput();
}

Mixer::~Mixer() {
    // Clips last held here free their chunks while the output is still open.
    tracks = {};
    CloseOutput();
}

void Mixer::OpenDevice() {
    if (std::exchange(keepsItsOutput, true)) return;
    // Waits for chunks being made, and holds off new ones until the output is open again.
    const std::unique_lock lock(outputMutex);
    struct Playing {
        int track;
        int volume;
    };
    std::vector<Playing> playing;
    for (int track = 0; track < std::ssize(tracks); ++track) {
        // Noted before closing, which halts the channels. A volume of -1 only asks for the current
        // one.
        if (tracks[track].clip && Mix_Playing(track)) playing.push_back({track, Mix_Volume(track, -1)});
    }

    CloseOutput();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!OpenOutput()) {
        log::Warning("There is no sound device; going on without sound");
        OpenSilentOutput();
    }
    for (int track = 0; track < std::ssize(tracks); ++track) {
        const auto again = std::ranges::find(playing, track, &Playing::track);
        if (again == playing.end()) {
            tracks[track] = {};
            continue;
        }
        // The voice stays the same, so its holder can still stop the sound or change its volume.
        Mix_Volume(track, again->volume);
        Mix_PlayChannel(track, tracks[track].clip->Samples(), tracks[track].loop ? -1 : 0);
    }
}

std::shared_lock<std::shared_mutex> Mixer::KeepOpen() { return std::shared_lock(outputMutex); }

Mixer::Voice Mixer::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    for (int track = 0; track < std::ssize(tracks); ++track) {
        // Ended clips are released here, at the next play, and their voices then match no track.
        if (!Mix_Playing(track)) tracks[track] = {};
    }
    const int track = Mix_GroupAvailable(-1);
    // With all 32 channels busy the sound is dropped, and 0 names no voice.
    if (track < 0) return 0;
    tracks[track] = {++lastVoice, std::move(clip), loop};
    // Set before playing, or the sound would begin at the volume of the channel's last one. The
    // track must be filled first, since the voice is looked up there.
    SetVolume(lastVoice, volume);
    Mix_PlayChannel(track, tracks[track].clip->Samples(), loop ? -1 : 0);
    return lastVoice;
}

void Mixer::SetVolume(Voice voice, float volume) {
    const int track = TrackOf(voice);
    // A volume of 0.5 gives 64 of 128; 2 is cut to 128.
    if (track >= 0) Mix_Volume(track, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void Mixer::Stop(Voice voice) {
    const int track = TrackOf(voice);
    if (track < 0) return;
    // Halted before the clip is let go, as the output may still be reading its samples.
    Mix_HaltChannel(track);
    tracks[track] = {};
}

void Mixer::AddStream(SoundStream& stream) {
    const std::lock_guard lock(streamsMutex);
    streams.push_back(&stream);
}

void Mixer::RemoveStream(SoundStream& stream) {
    const std::lock_guard lock(streamsMutex);
    std::erase(streams, &stream);
}

}  // namespace pomari
