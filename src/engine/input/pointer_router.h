#pragma once

#include "engine/core/handle.h"

namespace pomari {

class SceneObject;

/// Turns the pointer's state into calls of `PointerHandler` and `DragHandler` on the objects under it.
class PointerRouter {
public:
    /// Once a frame, before the components run.
    void Route();

private:
    void Follow();
    void Hover(Handle<SceneObject> target);
    void Drag();
    void Release();

    Handle<SceneObject> colliderBelow;
    Handle<SceneObject> hovered;
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool isDragging = false;
};

}  // namespace pomari
