#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace pomari {

/// Finds what lies under screen points, for as long as the scene does not change.
class HitTest {
public:
    /// The object that a press at this point lands on. A collider takes it from an interface element only when its
    /// object is drawn in front of that element.
    Handle<SceneObject> At(Vec2 point) const;
    /// The same among interface elements only.
    Handle<SceneObject> InterfaceAt(Vec2 point) const;
    /// The same among 2D and 3D colliders only.
    static Handle<SceneObject> ColliderAt(Vec2 point);

private:
    Handle<SceneObject> FrontAt(Vec2 point, Handle<SceneObject> withCollider) const;

    DrawList visuals = DrawList::ForPresses();
};

/// The object itself or the nearest one above it that has a live component of the class `Handler`.
template <class Handler>
Handle<SceneObject> NearestWith(Handle<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->OwnedComponents()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsLive()) return object;
        }
    }
    return {};
}

}  // namespace pomari
