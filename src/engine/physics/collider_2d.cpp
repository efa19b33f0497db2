/*
 * Turns the 2D colliders into world-space `FlatShape`s, built anew from the object's matrix on
 * each call, and leaves the geometry to those.
 */
#include "engine/physics/collider_2d.h"

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Collider2D, Collider> kRegistration("Collider2D");
const Registration<BoxCollider2D, Collider2D> kBoxRegistration("BoxCollider2D");
const Registration<CircleCollider2D, Collider2D> kCircleRegistration("CircleCollider2D");
const Registration<PolygonCollider2D, Collider2D> kPolygonRegistration("PolygonCollider2D");

}  // namespace

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("offset", &Collider2D::offset).Method("Contains", &Collider2D::Contains, {"worldPoint"});
}

bool Collider2D::Overlaps(const Collider& other) const {
    // The `Is2D` test comes first because it is what makes the cast valid.
    return other.Is2D() && WorldShape().Overlaps(static_cast<const Collider2D&>(other).WorldShape());
}

std::vector<Vec2> Collider2D::ToWorld(std::vector<Vec2> points) const {
    const Matrix matrix = Owner().WorldMatrix();
    // The offset is added before the matrix is applied, so it turns and scales with the object.
    for (Vec2& point : points) point = Apply(matrix, point + offset);
    return points;
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) { type.Field("size", &BoxCollider2D::size); }

FlatShape BoxCollider2D::WorldShape() const {
    const Vec2 half = size / 2.0f;
    // The corners run around the outline, since `FlatShape` joins neighbours. Size (2, 1) gives
    // (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5) before the offset.
    return {ToWorld({-half, {half.x, -half.y}, half, {-half.x, half.y}})};
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) { type.Field("radius", &CircleCollider2D::radius); }

FlatShape CircleCollider2D::WorldShape() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // Radius 0.5 under scale (2, -3) becomes 1.5.
    return {ToWorld({Vec2(0)}), radius * std::max(scale.x, scale.y)};
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) { type.Field("points", &PolygonCollider2D::points); }

}  // namespace pomari
