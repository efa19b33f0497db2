/*
 * Shifts an object by the distance between the display's visible corner and that of a 4:3 area.
 * Each call adds the shift again, so an object should pass through only once.
 */
#include "shell/fitting/screen_fixed_util.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace pomari::shell {
namespace {

constexpr Vec2 kReferenceCorner{4.8f, 3.6f};

}  // namespace

void ScreenFixedUtil::Fixed(SceneObject& needFixedItem) { Fixed(needFixedItem, Camera::Main()->Owner().Position()); }

void ScreenFixedUtil::Fixed(SceneObject& needFixedItem, Vec2 offset) {
    const Vec2 extra = Vec2(Camera::Main()->ScreenToWorld(screen::Size())) - (kReferenceCorner + offset);
    Vec2 position = needFixedItem.Position();
    // The sign picks the side: if 1.6 more units are visible, x = 4 becomes 5.6 and x = -4 becomes
    // -5.6.
    for (const int axis : {0, 1}) position[axis] += position[axis] > 0 ? extra[axis] : -extra[axis];
    needFixedItem.SetPosition({position, 0});
    log::Info("{} moves out by ({}, {}) to ({}, {})", needFixedItem.name, extra.x, extra.y, position.x, position.y);
}

}  // namespace pomari::shell
