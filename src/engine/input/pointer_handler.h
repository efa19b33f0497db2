#pragma once

#include "engine/input/pointer.h"

namespace pomari {

using PointerEvent = pointer::State;

/// A component that also derives from this hears presses that land on its object or below it.
/// Only the nearest object with a handler hears them.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// In every frame from enter to exit.
    virtual void OnPointerOver(const PointerEvent& /*event*/) {}
    /// In every frame between down and up, wherever the pointer has gone.
    virtual void OnPointerHeld(const PointerEvent& /*event*/) {}
    /// Also when a drag further up takes the press over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Pressed and released on the same object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// The same for presses that begin to move.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace pomari
