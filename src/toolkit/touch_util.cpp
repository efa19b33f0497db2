/*
 * Turns the pointer's screen position into a world point, through the given camera or else the
 * main view's ray.
 */
#include "toolkit/touch_util.h"

#include "engine/input/pointer.h"

namespace pomari::toolkit {

Vec3 TouchUtil::GetCurrentPlatformClickPosition(Handle<Camera> camera) {
    const Vec2 point = pointer::Position();
    return camera ? camera->ScreenToWorld(point) : Vec3(Vec2(Camera::MainRay(point).origin), 0);
}

}  // namespace pomari::toolkit
