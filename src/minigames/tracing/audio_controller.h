#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_script.h"

namespace pomari::minigames::tracing {

/// Says the scene's letter.
class AudioController : public SceneScript {
public:
    static void Describe(Type<AudioController>& type);

    /// Only the first call plays it.
    void PlayerLetterAudio();

    std::shared_ptr<AudioClip> m_LetterAudio;

private:
    bool m_HadLetterAudioPlay = false;
};

}  // namespace pomari::minigames::tracing
