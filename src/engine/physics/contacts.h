#pragma once

#include "engine/physics/collider.h"

namespace pomari {

/// One step in the meeting of two colliders, as one of them sees it.
struct Contact {
    enum class Phase { Enter, Stay, Exit };

    Phase phase;
    bool isTrigger;  ///< One of the two is a trigger; otherwise this is a collision.
    bool is2D;
    Collider& own;
    Collider& other;
};

/// A component that also derives from this hears of the contacts of its object's colliders, once for each tick of game
/// time. Disabling a collider ends its contacts with `Exit`; destroying one ends them in silence.
class ContactListener {
public:
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

namespace physics {

/// Finds the overlaps that someone listens for and reports them. Only the frame loop calls it.
void UpdateContacts();

}  // namespace physics
}  // namespace pomari
