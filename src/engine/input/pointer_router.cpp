/*
 * Compares the pointer's state with the objects remembered from earlier frames and sends the
 * callbacks that follow. `Follow` updates the hovered object first, then handles press, drag and
 * release in that order, so a last movement reaches the drag before it ends.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/log.h"
#include "engine/input/hit_test.h"
#include "engine/input/modal.h"
#include "engine/input/pointer_handler.h"

namespace pomari {
namespace {

template <class Handler>
void Deliver(Handle<SceneObject> target, void (Handler::*callback)(const PointerEvent&)) {
    // Lets callers pass an empty target freely, such as when nothing is hovered or pressed.
    if (!target) return;
    for (const Handle<Component> component : target->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        // Checked just before each call, since an earlier callback may have changed what is live.
        if (handler && component->IsLive()) Guard([&] { (handler->*callback)(pointer::Raw()); });
    }
}

}  // namespace

void PointerRouter::Route() {
    Follow();
    Deliver(hovered, &PointerHandler::OnPointerOver);
    // Skipped in the frame of the press, which has just sent `OnPointerDown`. After a release
    // `pressed` is already empty.
    if (!pointer::Raw().pressed) Deliver(pressed, &PointerHandler::OnPointerHeld);
}

void PointerRouter::Follow() {
    const pointer::State& state = pointer::Raw();
    const bool moved = state.delta != Vec2(0);
    // Things in the world also come and go under a pointer that rests.
    const Handle<SceneObject> colliderBefore = std::exchange(colliderBelow, HitTest::ColliderAt(state.position));
    // Saves the full hit test while the pointer rests and the collider below it stays the same.
    if (!state.pressed && !state.released && !moved && colliderBelow == colliderBefore) return;

    const Handle<SceneObject> hit = HitTest().At(state.position);
    Hover(NearestWith<PointerHandler>(hit));
    if (state.pressed) {
        if (NearestWith<Modal>(hit)) pointer::Conceal();
        pressed = hovered;
        dragged = NearestWith<DragHandler>(hit);
        Deliver(pressed, &PointerHandler::OnPointerDown);
    }
    if (moved && dragged) Drag();
    if (state.released) Release();
}

void PointerRouter::Hover(Handle<SceneObject> target) {
    if (target == hovered) return;
    // `hovered` changes before the callbacks run, and the old object hears its exit before the new
    // one its entry.
    Deliver(std::exchange(hovered, target), &PointerHandler::OnPointerExit);
    Deliver(hovered, &PointerHandler::OnPointerEnter);
}

void PointerRouter::Drag() {
    // Clearing `pressed` also keeps `Release` from sending the item a second up or a click.
    if (!std::exchange(isDragging, true)) {
        // Scrolling a list is no tap on the item where it began.
        if (pressed != dragged) Deliver(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp);
        Deliver(dragged, &DragHandler::OnBeginDrag);
    }
    Deliver(dragged, &DragHandler::OnDrag);
}

void PointerRouter::Release() {
    Deliver(pressed, &PointerHandler::OnPointerUp);
    if (pressed == hovered) Deliver(pressed, &PointerHandler::OnPointerClick);
    if (std::exchange(isDragging, false)) Deliver(dragged, &DragHandler::OnEndDrag);
    pressed = dragged = nullptr;
}

}  // namespace pomari
