#pragma once

#include "engine/scene/scene_object.h"

namespace pomari::toolkit {

/// The other object of a contact, and where it was at that moment.
struct UniversalEventArgs {
    explicit UniversalEventArgs(SceneObject& target) : target(target), position(target.Position()) {}

    template <class T>
    Handle<T> GetComponent() const {
        return target ? target->Get<T>() : Handle<T>();
    }
    /// Destroys the target's component of that class, if it has one.
    template <class T>
    void Destory() const {
        if (const Handle<T> component = GetComponent<T>()) component->Destroy();
    }

    const Handle<SceneObject> target;
    const Vec3 position;
};

/// Its listeners get the object that relays the contact, and the other one.
using ReciverEvent = Event<Handle<SceneObject>, const UniversalEventArgs&>;

}  // namespace pomari::toolkit
