#pragma once

#include "minigames/tracing/pickup_thing.h"

namespace pomari::minigames::tracing {

/// The pick-ups of one stroke: those on and below its object, in hierarchy order.
class ListOfPickupThing : public SceneScript {
public:
    /// Pops them in one after another, and then tells the game.
    Routine ShowThings();
    /// Pops out those that are left, one a frame.
    Routine HideThings();

    Vec3 Scale{1};

private:
    void OnStart() override { m_Things = Owner().GetAllBelow<PickupThing>(); }

    std::vector<Handle<PickupThing>> m_Things;
};

}  // namespace pomari::minigames::tracing
