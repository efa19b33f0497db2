#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::lessons {

/// The end of a level: the mascot celebrates, waits for the child to tap the present, and leads back to the list.
class LevelEndBehaviour : public SceneScript {
public:
    static void Describe(Type<LevelEndBehaviour>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void ZuvEventHandler(const std::string& type, const ArmatureEvent& event);
    Routine ChangeScene();
    /// The present has the same four animations as the mascot, and keeps in step with it.
    void Play(const std::string& animation, int playCount = Armature::kOwnPlayCount);

    Handle<SceneObject> CanvasGameEnd;
    Handle<AudioSource> audioEffect;
    Handle<AudioSource> audioDub;
    Handle<Armature> armatureZuv;
    Handle<Armature> armaturePresent;
    bool canClick = false;
};

}  // namespace pomari::lessons
