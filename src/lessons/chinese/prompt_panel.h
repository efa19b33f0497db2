#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/ui/image.h"
#include "lessons/panels/idle_count.h"
#include "lessons/panels/spoken_clip.h"

namespace pomari::lessons {

/// A panel that shows what the card game asks. It plays the question's sound, and again when the child does nothing.
class PromptPanel : public SceneScript {
public:
    static void Describe(Type<PromptPanel>& type);

    /// Plays a clip of the lesson's resource bundle. `onEnd` runs once, also when there is no such clip.
    void PlayAudioPath(Handle<AudioSource> source, std::string path, Action onEnd);
    void PlayAudioClip(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, Action onEnd);
    /// Plays a clip that is not the question. The callback is dropped when the panel is, or becomes, hidden.
    RoutineHandle PlayAudio(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, Action callback);
    /// The speaker button.
    void ClickSpell();

protected:
    void BeginPrompt();
    /// Shows a picture of the lesson's common folder, once it has been read.
    void ShowPicture(Handle<Image> image, const std::string& folder, const std::string& picName);
    virtual void ShowSpeaker(bool /*isPlaying*/) {}

    /// The question is answered, so it is not repeated.
    bool isStop = false;

private:
    static constexpr int kPatientSeconds = 2;

    void OnEnable() override;
    void OnFrame() override;

    void Ask(Handle<AudioSource> source, SpokenClip question, Action onEnd);
    void PlaySoundAnim();
    void StopSoundAnim();
    Routine CountIdleSeconds();
    static Routine LoadImage(Handle<Image> image, std::string path);

    Handle<AudioSource> audioSource;
    Action actionPlayEnd;
    SpokenClip asked;
    bool playingAudio = false;
    IdleCount waitTime{kPatientSeconds};
    int autoPlayTimes = 0;
    RoutineHandle endOfSound;
};

}  // namespace pomari::lessons
