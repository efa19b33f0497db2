/*
 * Lends each lit renderer its own copy of its material with the spot's shader, and in each late
 * frame writes the cookie and the cone's screen square into those copies. The earlier materials
 * are kept in a list and put back on release or destruction.
 */
#include "engine/render/spot_light.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<SpotLight, Component> kRegistration("SpotLight");

}  // namespace

void SpotLight::Describe(Type<SpotLight>& type) {
    type.Field("spotAngle", &SpotLight::spotAngle)
        .Field("range", &SpotLight::range)
        .Field("cookie", &SpotLight::cookie)
        .Field("shader", &SpotLight::shader);
}

void SpotLight::Light(Renderer& renderer) {
    if (std::ranges::count(lit, Handle<Renderer>(renderer), &Lit::renderer) > 0) return;
    lit.push_back({renderer, renderer.material});
    // Copied, because other renderers may share the old material and must keep their look.
    renderer.material = std::make_shared<Material>(renderer.material ? *renderer.material : Material());
    renderer.material->shader = shader;
}

void SpotLight::ReleaseAll() {
    // The list is emptied first, so a second release finds nothing to undo.
    for (const auto& [renderer, before] : std::exchange(lit, {})) {
        if (renderer) renderer->material = before;
    }
}

void SpotLight::Aim() const {
    const Vec3 place = Owner().Position();
    const float distance = std::abs(place.z);
    // With a spotAngle of 30 and z = -5 this is 5 * tan(15°), about 1.34. Beyond the range the
    // square shrinks to a point.
    const float radius = distance <= range ? distance * std::tan(glm::radians(spotAngle / 2)) : 0;
    const Vec2 corner = Apply(Camera::MainView(), place - Vec3(radius, radius, 0));
    const Vec2 size = Vec2(Apply(Camera::MainView(), place + Vec3(radius, radius, 0))) - corner;
    for (const Lit& each : lit) {
        if (!each.renderer || !each.renderer->material) continue;
        each.renderer->material->Set("_Cookie", cookie);
        each.renderer->material->Set("_Spot", Color{corner.x, corner.y, size.x, size.y});
    }
}

}  // namespace pomari
