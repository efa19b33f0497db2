#pragma once

#include "minigames/tracing/list_of_pickup_thing.h"

namespace pomari::minigames::tracing {

/// The lists of pick-ups on and below its object, one for each stroke.
class PickupThingsController : public SceneScript {
public:
    static void Describe(Type<PickupThingsController>& type);

    void ShowByIndex(int index);
    /// Hides the list that was shown last.
    void Hide() { StartRoutine(m_List.at(m_CurrentIndex)->HideThings()); }

    /// The full scale of every pick-up.
    Vec3 m_Scale{1};

private:
    void OnCreate() override { m_List = Owner().GetAllBelow<ListOfPickupThing>(); }

    std::vector<Handle<ListOfPickupThing>> m_List;
    int m_CurrentIndex = 0;
};

}  // namespace pomari::minigames::tracing
