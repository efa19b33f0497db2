#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::shell {

/// Plays the opening globe with its spoken line, and then opens the main scene.
class LaunchBehaviour : public SceneScript {
public:
    static void Describe(Type<LaunchBehaviour>& type);

    void PlayAudio(Handle<AudioSource> source, const std::string& path, Action callback = {});

private:
    void OnStart() override;
    void earthEventHandler(const std::string& type, const ArmatureEvent& event);

    Handle<Armature> armatureEarth;
    Handle<AudioSource> audioDub;
};

}  // namespace pomari::shell
