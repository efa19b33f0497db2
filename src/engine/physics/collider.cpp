/*
 * Keeps the list of enabled colliders that queries and contacts walk; enabling appends and
 * disabling erases.
 */
#include "engine/physics/collider.h"

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Collider, Component> kRegistration("Collider");

std::vector<Collider*> colliders;

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Method("Overlaps", &Collider::Overlaps, {"other"});
}

const std::vector<Collider*>& Collider::All() { return colliders; }

// The layer is cut to 0 to 31 to keep the shift valid. Layer 3 needs the mask bit of value 8.
bool Collider::IsSeenBy(LayerMask mask) const { return IsLive() && (mask >> (Owner().layer & 31) & 1); }

void Collider::OnEnable() { colliders.push_back(this); }
void Collider::OnDisable() { std::erase(colliders, this); }

}  // namespace pomari
