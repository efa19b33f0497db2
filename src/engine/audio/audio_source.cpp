/*
 * Plays sounds for a scene object through the mixer. It keeps the voice of each sound it starts,
 * so that stopping or a new volume reaches the clip and the one-shots alike. `endsAt` follows the
 * clip alone and is what `IsPlaying` compares with the clock.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/core/game_time.h"

namespace pomari {
namespace {

const Registration<AudioSource, Component> kRegistration("AudioSource");

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("PlayClip", &AudioSource::PlayClip)
        .Method("PlayOneShot", &AudioSource::PlayOneShot)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayDetached(std::shared_ptr<AudioClip> sound, float volume) {
    // The voice is dropped, so no source can stop this sound.
    if (sound) Mixer::Play(std::move(sound), volume, false);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsLive()) return;
    voices.push_back(Mixer::Play(clip, volume, loop));
    // A clip of 2.5 s started at 10 ends at 12.5; a loop never ends by the clock.
    endsAt = loop ? INFINITY : game_time::UnscaledNow() + clip->Length();
}

void AudioSource::PlayClip(std::shared_ptr<AudioClip> sound) {
    clip = std::move(sound);
    Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound) {
    if (sound && IsLive()) voices.push_back(Mixer::Play(std::move(sound), volume, false));
}

void AudioSource::Stop() {
    // Voices that have already ended may still be listed; the mixer ignores them.
    for (const Mixer::Voice voice : std::exchange(voices, {})) Mixer::Stop(voice);
    endsAt = 0;
}

bool AudioSource::IsPlaying() const { return game_time::UnscaledNow() < endsAt; }

void AudioSource::SetVolume(float value) {
    volume = value;
    for (const Mixer::Voice voice : voices) Mixer::SetVolume(voice, volume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace pomari
