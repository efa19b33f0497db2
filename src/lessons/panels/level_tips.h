#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"
#include "lessons/panels/idle_count.h"
#include "lessons/panels/spoken_clip.h"

namespace pomari::lessons {

/// The mascot that comes in at an edge of a lesson scene to speak an instruction, and repeats it when tapped.
class LevelTips : public SceneScript {
public:
    enum class PositionType { Left, Right, Bottom };
    friend constexpr auto EnumNames(PositionType) { return std::array{"Left", "Right", "Bottom"}; }

    static void Describe(Type<LevelTips>& type);
    /// Makes a bubble from a template, under the main camera, and shows it.
    static Handle<SceneObject> Create(const std::string& templatePath, float positionX, float positionY);

    /// Comes in at its edge. The place along that edge is in hundredths of a world unit.
    void Show(float positionX, float positionY);
    /// Speaks a clip of the lesson's resource bundle. `onEnd` runs afterwards, also when there is no such clip.
    void PlayAudioPath(Handle<AudioSource> source, std::string path, Action onEnd);
    void PlayAudioClip(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, Action onEnd);
    /// Leaves, and takes no more taps.
    void HideZuv();

    /// The main camera's view in world units, as it was when first asked for.
    static float GetFrustumHeight();
    static float GetFrustumWidth();
    static Vec2 GetDesignSize();

private:
    static constexpr int kPatientSeconds = 5;

    void OnCreate() override;
    void OnStart() override { StartRoutine(CountIdleSeconds()); }

    void OnClick();
    void HandleZuv(const std::string& type, const ArmatureEvent& event);
    void Speak(Handle<AudioSource> source, SpokenClip instruction, Action onEnd);
    void Play();
    void Rest();
    RoutineHandle PlayAfter(float seconds, const char* animation);
    Routine CountIdleSeconds();

    Handle<Armature> armatureZuv;
    PositionType positionType = PositionType::Left;
    Handle<AudioSource> audioSource;
    Action actionPlayEnd;
    SpokenClip speech;
    Handle<SceneObject> tipsZuv;
    /// Speaking or gone: taps and idle prompts are ignored.
    bool playingAudio = false;
    IdleCount waitTime{kPatientSeconds};
    RoutineHandle nextStepOfSpeech;
};

}  // namespace pomari::lessons
