/*
 * Plays the letter's clip once for each controller, however many strokes ask for it.
 */
#include "minigames/tracing/audio_controller.h"

#include <utility>

#include "engine/audio/audio_source.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<AudioController, SceneScript> kRegistration("AudioController");

}  // namespace

void AudioController::Describe(Type<AudioController>& type) {
    type.Field("m_LetterAudio", &AudioController::m_LetterAudio);
}

void AudioController::PlayerLetterAudio() {
    // `exchange` sets the flag and returns its old value: false on the first call, true on later
    // ones.
    if (!std::exchange(m_HadLetterAudioPlay, true)) AudioSource::PlayDetached(m_LetterAudio);
}

}  // namespace pomari::minigames::tracing
