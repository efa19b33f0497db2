#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/scene/scene_script.h"

namespace pomari::minigames::tracing {

/// Something on a stroke for the character to collect, but only after the one before it. It starts at scale 0.
class PickupThing : public SceneScript, public ContactListener {
public:
    /// Pops in, unless it is shown. `lastThing` is the one to be collected before it.
    void Show(Handle<PickupThing> lastThing);
    /// Pops out with a sound, if it is shown.
    void Hide();

    void OnContact(const Contact& contact) override;

    bool IsTrigger = false;                ///< Collected.
    bool IsTriggerEnabledForShow = false;  ///< Its whole list has appeared.
    Vec3 ShowActionTarget{1};              ///< Its full scale.

private:
    void OnStart() override;
    void OnFrame() override;

    void Pop();

    Handle<PickupThing> m_LastThing;
    Handle<Collider> m_BoxCollider;
    std::shared_ptr<AudioClip> m_PickupClip;
    bool m_IsStartAction = false;  ///< Popping in or out.
    bool m_IsShowing = false;      ///< From the end of the pop-in to the end of the pop-out.
    float m_ActionTime = 0;
};

}  // namespace pomari::minigames::tracing
