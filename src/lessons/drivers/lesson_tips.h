/*
 * Gives a lesson driver its tips bubble and offers the same operations to scripts. The Show
 * functions put a new bubble in a shared handle, and the audio and hide functions act on whatever
 * that handle holds, so a bubble has to be shown first.
 */
#pragma once

#include "lessons/panels/level_tips.h"

namespace pomari::lessons {

/// A driver's operations on its tips bubble. Without a bubble they do nothing.
template <class Driver>
class LessonTips {
public:
    /// Each makes a new bubble; an earlier one stays. The places are hundredths of a world unit.
    static void ShowBottomTips(float x) { levelTips = LevelTips::Create("Prefabs/LevelBottomTips", x, 0); }
    // Only the height is chosen here and x stays 0: a y of 150 means 1.5 world units.
    static void ShowLeftTips(float y) { levelTips = LevelTips::Create("Prefabs/LevelLeftTips", 0, y); }
    static void ShowRightTips(float y) { levelTips = LevelTips::Create("Prefabs/LevelRightTips", 0, y); }

    // Without a bubble actionPlayEnd is dropped uncalled, so a lesson must not depend on it to go
    // on.
    static void PlayTipsAudio(Handle<AudioSource> audioSource, const std::string& audioPath, Action actionPlayEnd) {
        if (levelTips) levelTips->Get<LevelTips>()->PlayAudioPath(audioSource, audioPath, std::move(actionPlayEnd));
    }
    static void PlayTipsAudioClip(Handle<AudioSource> audioSource, std::shared_ptr<AudioClip> audioClip,
                                  Action actionPlayEnd) {
        if (levelTips) levelTips->Get<LevelTips>()->PlayAudioClip(audioSource, audioClip, std::move(actionPlayEnd));
    }
    static void HideTips() {
        if (levelTips) levelTips->Get<LevelTips>()->HideZuv();
    }

    // Each driver has its own handle, as this is a static of the template. It refers to the newest
    // bubble only.
    static inline Handle<SceneObject> levelTips;

protected:
    static void DescribeTips(Type<Driver>& type) {
        type.Variable("levelTips", &levelTips)
            .Function("ShowBottomTips", &ShowBottomTips, {"x"})
            .Function("ShowLeftTips", &ShowLeftTips, {"y"})
            .Function("ShowRightTips", &ShowRightTips, {"y"})
            .Function("PlayTipsAudio", &PlayTipsAudio, {"audioSource", "audioPath", {"actionPlayEnd", nullptr}})
            .Function("PlayTipsAudioClip", &PlayTipsAudioClip, {"audioSource", "audioClip", {"actionPlayEnd", nullptr}})
            .Function("HideTips", &HideTips);
    }
};

}  // namespace pomari::lessons
