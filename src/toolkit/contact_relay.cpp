/*
 * Passes physics contacts on to static events, so that a handler can hear of them without knowing
 * the objects. Each listener takes the contacts of its kind, and its hub picks the event by
 * dimension and phase.
 */
#include "toolkit/contact_relay.h"

namespace pomari::toolkit {
namespace {

const Registration<UniversalTriggerListener, SceneScript> kTriggerRegistration("UniversalTriggerListener");
const Registration<UniversalCollisionListener, SceneScript> kCollisionRegistration("UniversalCollisionListener");

/// One hub's events, in the order of `Contact::Phase`.
struct Hub {
    std::array<ReciverEvent*, 3> flat, solid;

    void Raise(const Contact& contact) const {
        // The phase is the index, so the tables below must list enter, stay and exit in the order
        // of the enum.
        const ReciverEvent& event = *(contact.is2D ? flat : solid)[static_cast<size_t>(contact.phase)];
        // Handlers get the listener's own object first and the one it touched second.
        event(contact.own.OwnerHandle(), UniversalEventArgs(contact.other.Owner()));
    }

    void Clear() const {
        for (ReciverEvent* event : flat) event->Clear();
        for (ReciverEvent* event : solid) event->Clear();
    }
};

using Triggers = TriggerEventSystem;
constexpr Hub kTriggers{{&Triggers::TriggerEnter2D, &Triggers::TriggerStay2D, &Triggers::TriggerExit2D},
                        {&Triggers::TriggerEnter, &Triggers::TriggerStay, &Triggers::TriggerExit}};

using Collisions = CollisionEventSystem;
constexpr Hub kCollisions{{&Collisions::CollisionEnter2D, &Collisions::CollisionStay2D, &Collisions::CollisionExit2D},
                          {&Collisions::CollisionEnter, &Collisions::CollisionStay, &Collisions::CollisionExit}};

}  // namespace

// The events are shared, so this drops the handlers of every subscriber, not those of one object.
void TriggerEventSystem::Dispose() { kTriggers.Clear(); }
void CollisionEventSystem::Dispose() { kCollisions.Clear(); }

void UniversalTriggerListener::OnContact(const Contact& contact) {
    // An object with both listeners raises each contact in one hub only, since the other tests the
    // opposite.
    if (contact.isTrigger) kTriggers.Raise(contact);
}

void UniversalCollisionListener::OnContact(const Contact& contact) {
    if (!contact.isTrigger) kCollisions.Raise(contact);
}

}  // namespace pomari::toolkit
