/*
 * Starts the routines of one stroke's list at a time and remembers which, so that `Hide` reaches
 * the same list.
 */
#include "minigames/tracing/pickup_things_controller.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<PickupThingsController, SceneScript> kRegistration("PickupThingsController");

}  // namespace

void PickupThingsController::Describe(Type<PickupThingsController>& type) {
    type.Field("m_Scale", &PickupThingsController::m_Scale);
}

void PickupThingsController::ShowByIndex(int index) {
    m_CurrentIndex = index;
    ListOfPickupThing& list = *m_List.at(index);
    // Set before the routine starts, because `ShowThings` copies it into each pick-up.
    list.Scale = m_Scale;
    StartRoutine(list.ShowThings());
}

}  // namespace pomari::minigames::tracing
