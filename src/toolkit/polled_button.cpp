/*
 * Turns pointer presses into button events by asking the physics queries which object lies under
 * the pointer. `OnStart` settles the object and puts it on the button's layer, and `OnFrame`
 * compares it with the object hit. A hit starts the cooldown and fires `Event`, and further
 * presses are ignored while the cooldown runs.
 */
#include "toolkit/polled_button.h"

#include "engine/input/pointer.h"
#include "engine/physics/queries.h"
#include "loading/messenger.h"
#include "toolkit/touch_util.h"

namespace pomari::toolkit {
namespace {

const Registration<PolledButton, SceneScript> kRegistration("PolledButton");
const Registration<RayerButton, PolledButton> kRayerRegistration("RayerButton");
const Registration<ButtonCore, PolledButton> kCoreRegistration("ButtonCore");

}  // namespace

void PolledButton::Describe(Type<PolledButton>& type) {
    type.Field("obj", &PolledButton::obj)
        .Field("Interactable", &PolledButton::Interactable)
        .Field("Event", &PolledButton::Event)
        .Field("delay_Invoke", &PolledButton::delay_Invoke)
        .Method("ChangeDelayTime", &PolledButton::ChangeDelayTime)
        .Method("addOnClickEventListener", &PolledButton::addOnClickEventListener)
        .Method("SetObjectActiveTrue", &PolledButton::SetObjectActiveTrue)
        .Method("SetObjectActiveFalse", &PolledButton::SetObjectActiveFalse);
}

void PolledButton::OnStart() {
    if (!obj) obj = Owner();
    // The mask has to include this layer, or the query in `OnFrame` misses the object.
    // `ButtonCore` pairs layer 5 with the mask 1 << 5, which is 32.
    obj->layer = obj_layer;
}

void PolledButton::OnFrame() {
    // The physics query stands last, so it runs only in a frame with a press that could count.
    if (pointer::WasPressed() && Interactable && obj && !delay.IsRunning() &&
        physics::ObjectAt(TouchUtil::GetCurrentPlatformClickPosition(), RayCastCheckLayer) == obj) {
        delay.Start();
        Event();
    }
    delay.Tick(delay_Invoke);
}

void RayerButton::Describe(Type<RayerButton>& type) {
    type.Field("obj_layer", &RayerButton::obj_layer).Field("RayCastCheckLayer", &RayerButton::RayCastCheckLayer);
}

void ButtonCore::OnStart() {
    // Without the base call, `obj` would stay empty unless the scene had set it, and `OnFrame`
    // would ignore presses.
    PolledButton::OnStart();
    // The message changes nothing here, but broadcasting one that nobody hears is an error.
    loading::Messenger<>::AddListener("cancelMoveBookshelfs", {this, [] {}});
}

}  // namespace pomari::toolkit
