#pragma once

#include "engine/scene/scene_object.h"

namespace pomari::shell {

/// Pushes a world object outwards by as much as the display shows beyond a 4:3 one, so that it keeps to its corner.
class ScreenFixedUtil {
public:
    static void Fixed(SceneObject& needFixedItem);
    /// The 4:3 area is centred on `offset` instead of on the camera.
    static void Fixed(SceneObject& needFixedItem, Vec2 offset);
};

}  // namespace pomari::shell
