/*
 * Pops one stroke's pick-ups in with a short stagger, linking each to the one before it, and pops
 * them out a frame apart. Both are routines, so the work spreads over frames.
 */
#include "minigames/tracing/list_of_pickup_thing.h"

#include "minigames/tracing/game_controller.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<ListOfPickupThing, SceneScript> kRegistration("ListOfPickupThing");

constexpr float kSecondsApart = 0.1f;

}  // namespace

Routine ListOfPickupThing::ShowThings() {
    Handle<PickupThing> last;
    for (const Handle<PickupThing> thing : m_Things) {
        thing->ShowActionTarget = Scale;
        thing->Show(last);
        last = thing;
        co_await Seconds(kSecondsApart);
    }
    // Until this loop contacts are ignored, so nothing is collected while later ones are missing.
    for (const auto& thing : m_Things) thing->IsTriggerEnabledForShow = true;
    GameController::_instance->PickupThingsShowOverEvent();
}

Routine ListOfPickupThing::HideThings() {
    for (const Handle<PickupThing> thing : m_Things) {
        thing->Hide();
        co_await NextFrame();
    }
}

}  // namespace pomari::minigames::tracing
