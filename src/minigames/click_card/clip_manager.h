#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"

namespace pomari::minigames::ClickCard {

/// Plays the cards' words, which come from the lesson's card bundle.
class ClipManager : public SceneScript {
public:
    static void Describe(Type<ClipManager>& type);

    /// The effect, and then a card's word. A clip that is missing takes no time.
    void PlayAudio(int id, Callback<void(bool)> callback) { StartRoutine(Speak(id, std::move(callback))); }

    static inline Handle<ClipManager> _instance;
    Handle<AudioSource> player;

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;
    Routine Speak(int id, Callback<void(bool)> callback);
    Seconds Play(const std::shared_ptr<AudioClip>& clip);

    std::vector<std::shared_ptr<AudioClip>> clips;
    std::shared_ptr<AudioClip> effect_audio;
};

}  // namespace pomari::minigames::ClickCard
