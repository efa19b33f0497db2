#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Collider, Component> kRegistration("Collider");

constexpr int kSamplesEachWay = 8;

std::vector<Collider*> colliders;

}  // namespace

void Collider::Describe(Type<Collider>& type) { type.Field("isTrigger", &Collider::isTrigger); }

const std::vector<Collider*>& Collider::All() { return colliders; }

bool Collider::IsSeenBy(LayerMask mask) const { return IsLive() && (mask >> (Owner().layer & 31) & 1); }

std::vector<Vec3> Collider::SpreadOver(Vec3 min, Vec3 max) {
    const Vec3 center = (min + max) / 2.0f, step = (max - min) / (2.0f * kSamplesEachWay + 1);
    std::vector<Vec3> points;
    for (int y = -kSamplesEachWay; y <= kSamplesEachWay; ++y) {
        for (int x = -kSamplesEachWay; x <= kSamplesEachWay; ++x) points.push_back(center + step * Vec3(x, y, 0));
    }
    std::ranges::stable_sort(points, {}, [&](Vec3 point) { return glm::distance(point, center); });
    return points;
}

void Collider::OnEnable() { colliders.push_back(this); }
void Collider::OnDisable() { std::erase(colliders, this); }

}  // namespace pomari
