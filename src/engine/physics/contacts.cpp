/*
 * Compares the overlaps of this tick with those of the last one and tells the listeners on the
 * objects what began, went on or ended. An overlap is recorded from the side of a listening
 * object, so two listening objects yield two touches.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace pomari::physics {
namespace {

/// An overlap as seen by a collider whose object listens.
struct Touch {
    Handle<Collider> own, other;
    bool isTrigger;

    // The trigger flag takes part, so a pair whose flag changes while it overlaps gets an `Exit`
    // of the old kind and an `Enter` of the new.
    bool operator==(const Touch&) const = default;
};

std::vector<Touch> touches;

bool Listens(const SceneObject& object) {
    return std::ranges::any_of(object.OwnedComponents(), [](const auto& component) {
        return dynamic_cast<ContactListener*>(component.get()) != nullptr;
    });
}

std::vector<Touch> FindTouches() {
    std::vector<Touch> found;
    for (Collider* own : Collider::All()) {
        if (!own->IsLive() || !Listens(own->Owner())) continue;
        for (Collider* other : Collider::All()) {
            // Colliders of one object never touch each other.
            if (&own->Owner() == &other->Owner() || !other->IsLive() || !own->Overlaps(*other)) continue;
            found.push_back({own, other, own->isTrigger || other->isTrigger});
        }
    }
    return found;
}

void Report(const Touch& touch, Contact::Phase phase) {
    // Tested for each report, because a listener called earlier in the same tick may have
    // destroyed either side.
    if (!touch.own || !touch.other || touch.other->IsDoomed()) return;
    const Contact contact{phase, touch.isTrigger, touch.own->Is2D(), *touch.own, *touch.other};
    for (const Handle<Component> component : touch.own->Owner().Components()) {
        auto* listener = dynamic_cast<ContactListener*>(component.Get());
        if (listener && component->IsLive()) Guard([&] { listener->OnContact(contact); });
    }
}

bool Has(const std::vector<Touch>& list, const Touch& touch) { return std::ranges::find(list, touch) != list.end(); }

}  // namespace

void UpdateContacts() {
    // The new touches are all found before any listener runs, so what listeners move shows in the
    // next tick.
    const std::vector<Touch> before = std::exchange(touches, FindTouches());
    // Exits come first, so that whatever goes straight from one target to the next ends up in the second.
    for (const Touch& touch : before) {
        if (!Has(touches, touch)) Report(touch, Contact::Phase::Exit);
    }
    for (const Touch& touch : touches) Report(touch, Has(before, touch) ? Contact::Phase::Stay : Contact::Phase::Enter);
}

}  // namespace pomari::physics
