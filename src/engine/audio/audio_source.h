#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace pomari {

/// Plays one clip at a time, and falls silent with its object. Sound plays on during a pause; when a clip has ended
/// is told by the engine's clock, not by the device.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays a clip to its end, whatever happens to the scene.
    static void PlayDetached(std::shared_ptr<AudioClip> sound, float volume = 1);

    /// Starts `clip` from its beginning.
    void Play();
    /// Stops the source, and plays this clip instead. A null clip only stops it.
    void PlayClip(std::shared_ptr<AudioClip> sound);
    /// Plays a sound on top of the clip.
    void PlayOneShot(std::shared_ptr<AudioClip> sound);
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);

    std::shared_ptr<AudioClip> clip;
    /// Read when the clip starts.
    bool loop = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float volume = 1;
    double endsAt = 0;
    std::vector<Mixer::Voice> voices;
};

}  // namespace pomari
