#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::lessons {

/// The summary of a Chinese lesson: its five characters, each marked as known or as one to look at again.
class ChineseOverBehaviour : public SceneScript {
public:
    static void Describe(Type<ChineseOverBehaviour>& type);

private:
    void OnStart() override;

    void ClickReturn();
    Routine LoadImage(int number);
    void OnAnimationComplete(const std::string& type, const ArmatureEvent& event);
    void ShowGold();
    void ShowReturnButton();

    Handle<Armature> armatureAnim;
    Handle<SceneObject> goldAnim;
    Handle<SceneObject> tips;
    Handle<AudioSource> audioEffects;
    Handle<AudioSource> audioDub;
    Handle<SceneObject> btnReturn;

    int levelId = 0;
    bool showStarComplete = false;
    bool playDubComplete = false;
    bool isShowButton = false;
};

}  // namespace pomari::lessons
