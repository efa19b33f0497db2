#pragma once

#include "engine/render/camera.h"

namespace pomari::toolkit {

/// Where the pointer is in the world.
class TouchUtil {
public:
    /// The point on the plane z = 0. Without a camera it is that of the main view.
    static Vec3 GetCurrentPlatformClickPosition(Handle<Camera> camera = {});
};

}  // namespace pomari::toolkit
