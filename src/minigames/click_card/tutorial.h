/*
 * Declares two scene scripts that publish themselves in a static `ProxyFace` on creation, so that
 * other code can reach them without a reference of its own.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::minigames::ClickCard {

/// The tutorial's pointing finger.
class CourseFinger : public SceneScript {
public:
    static void Describe(Type<CourseFinger>& type);

    void ShowFinger(Vec3 pos);
    void Dispose() { Owner().Destroy(); }

    static inline Handle<CourseFinger> ProxyFace;

private:
    // The handle is empty until the first creation, and a later instance replaces an earlier one.
    void OnCreate() override { ProxyFace = this; }
    // `ShowFinger` has to come after this, or the finger would be hidden again.
    void OnStart() override { anim->Owner().SetActive(false); }
    Routine Point();

    Handle<Armature> anim;
};

/// The tutorial's voices, of which the first opens it.
class EnterClipManager : public SceneScript {
public:
    static void Describe(Type<EnterClipManager>& type);

    static inline Handle<EnterClipManager> ProxyFace;
    std::vector<std::shared_ptr<AudioClip>> clips;

private:
    void OnCreate() override { ProxyFace = this; }
};

}  // namespace pomari::minigames::ClickCard
