/*
 * Works out world places and anchored sizes when they are read, walking up through `above`.
 * Nothing is cached, so a change to a parent shows at once in those below it. The stored offset
 * counts from a point between the anchors, or from the parent's origin if there is no rectangle.
 */
#include "engine/scene/transform.h"

#include <cmath>

namespace pomari {

Vec3 Transform::Position() const { return above ? above->ToWorld(LocalPosition()) : LocalPosition(); }

void Transform::SetPosition(Vec3 value) {
    const Vec3 local = above ? above->ToLocal(value) : value;
    // Under a parent scaled to nothing there is no such place.
    if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

// The remainder keeps its sign: 350 + 20 gives 10, and -350 - 20 gives -10.
void Transform::Turn(float degrees) { rotation.z = std::fmod(rotation.z + degrees, 360.0f); }

Vec2 Transform::Size() const {
    if (!layout) return Vec2(0);
    if (!above || layout->anchorMin == layout->anchorMax) return layout->sizeDelta;
    return above->Size() * (layout->anchorMax - layout->anchorMin) + layout->sizeDelta;
}

void Transform::SetSize(Vec2 value) {
    // With `sizeDelta` at zero, `Size` gives the span between the anchors alone. Stretched across
    // a parent 100 wide, a wanted 80 leaves -20.
    Layout().sizeDelta = Vec2(0);
    layout->sizeDelta = value - Size();
}

Rect Transform::LocalRect() const {
    if (!layout) return {};
    const Vec2 size = Size();
    return {-size * layout->pivot, size * (1.0f - layout->pivot)};
}

void Transform::Stretch() {
    layout = RectLayout{.anchorMin = Vec2(0), .anchorMax = Vec2(1)};
    offset = Vec3(0);
    scale = Vec3(1);
}

void Transform::PlaceAtEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    RectLayout& rect = Layout();
    rect.anchorMin[axis] = rect.anchorMax[axis] = far ? 1 : 0;
    rect.sizeDelta[axis] = size;
    // At the right edge, inset 10, size 40 and pivot 0.5 give -30, so the rectangle runs from -50
    // to -10.
    offset[axis] = far ? -inset - size * (1 - rect.pivot[axis]) : inset + size * rect.pivot[axis];
}

Vec2 Transform::AnchorPoint() const {
    if (!layout || !above) return Vec2(0);
    return above->LocalRect().At(glm::mix(layout->anchorMin, layout->anchorMax, layout->pivot));
}

}  // namespace pomari
