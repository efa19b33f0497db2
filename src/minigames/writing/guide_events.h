#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_script.h"

namespace pomari::minigames::CCWrite {

/// The start of a writing scene: a spoken explanation for a newcomer and in the first scene, else a short prompt.
class GuideEvents : public SceneScript {
public:
    static void Describe(Type<GuideEvents>& type);

    std::shared_ptr<AudioClip> GetAudioClip(int index) const { return audioClips.at(index); }

private:
    void OnStart() override;
    Routine Explain();
    Routine Prompt();

    /// The explanation, the prompt, and in a list of three what accompanies the explanation.
    std::vector<std::shared_ptr<AudioClip>> audioClips;
    /// This scene explains the game to a child who has never finished it.
    bool startAwake = false;
};

}  // namespace pomari::minigames::CCWrite
