#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/scene_script.h"
#include "toolkit/universal_event_args.h"

namespace pomari::toolkit {

/// The trigger contacts of every object that has a `UniversalTriggerListener`.
struct TriggerEventSystem {
    static inline ReciverEvent TriggerEnter2D, TriggerStay2D, TriggerExit2D, TriggerEnter, TriggerStay, TriggerExit;

    /// Drops every handler of all six events.
    static void Dispose();
};

/// The collisions of every object that has a `UniversalCollisionListener`.
struct CollisionEventSystem {
    static inline ReciverEvent CollisionEnter2D, CollisionStay2D, CollisionExit2D, CollisionEnter, CollisionStay,
        CollisionExit;

    /// Drops every handler of all six events.
    static void Dispose();
};

/// Relays its object's trigger contacts to `TriggerEventSystem`, which it disposes of when it is destroyed.
class UniversalTriggerListener : public SceneScript, public ContactListener {
    void OnContact(const Contact& contact) override;
    void OnDestroy() override { TriggerEventSystem::Dispose(); }
};

/// Relays its object's collisions to `CollisionEventSystem`, which it disposes of when it is destroyed.
class UniversalCollisionListener : public SceneScript, public ContactListener {
    void OnContact(const Contact& contact) override;
    void OnDestroy() override { CollisionEventSystem::Dispose(); }
};

}  // namespace pomari::toolkit
