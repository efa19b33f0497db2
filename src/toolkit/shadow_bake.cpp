/*
 * Highlights one object by moving a lamp over it and passing the renderers around it to that
 * light. `Create` brings in the highlighter, `SpotWhat` aims its lamp, and `ReBake` releases the
 * renderers and switches the lamp off, after which `SpotWhat` can be called again. `SpotLeadUtil`
 * makes the first two calls when it starts.
 */
#include "toolkit/shadow_bake.h"

#include "engine/scene/template.h"

namespace pomari::toolkit {
namespace {

const Registration<ShadowBake, SceneScript> kRegistration("ShadowBake");
const Registration<SpotLeadUtil, SceneScript> kLeadRegistration("SpotLeadUtil");

constexpr int kUnlitLayer = 2;
constexpr float kLeadAngle = 60;
constexpr float kLeadRange = 10;

}  // namespace

void ShadowBake::Describe(Type<ShadowBake>& type) {
    type.Variable("_instance", &_instance)
        .Field("_light", &ShadowBake::_light)
        .Field("cookie", &ShadowBake::cookie)
        .Method("SpotWhat", &ShadowBake::SpotWhat, {"target", "ligthType", "angle", "range"})
        .Method("ReBake", &ShadowBake::ReBake)
        .Method("NotUseAndCollect", &ShadowBake::NotUseAndCollect);
}

ShadowBake& ShadowBake::Create() { return *Instantiate("LeadCommon/lead_obj", nullptr, "lead_obj")->Get<ShadowBake>(); }

Handle<SpotLight> ShadowBake::SpotWhat(Handle<SceneObject> target, ShadowBakeLigthType ligthType, float angle,
                                       float range) {
    SceneObject& lamp = _light->Owner();
    lamp.SetActive(true);
    // Only x and y follow the target; the lamp keeps its own z.
    lamp.SetPosition({Vec2(target->Position()), lamp.Position().z});
    _light->spotAngle = angle;
    _light->range = range;
    // The type is the index, so `rectangle` needs at least three cookies, and `at` throws when the
    // list is shorter.
    _light->cookie = cookie.at(static_cast<size_t>(ligthType));

    for (const auto renderer : SceneObject::FindAll<Renderer>()) {
        const auto object = renderer->OwnerHandle();
        // Only the direct parent is compared, so a grandchild of the target is passed to the light
        // unless it lies on layer 2.
        if (object != target && object->Parent() != target && object->layer != kUnlitLayer) _light->Light(*renderer);
    }
    for (const auto child : target->Children()) child->layer = target->layer;
    return _light;
}

void ShadowBake::ReBake() {
    _light->ReleaseAll();
    _light->Owner().SetActive(false);
}

void ShadowBake::NotUseAndCollect() {
    // The renderers have to be released before the object that holds this component is destroyed.
    ReBake();
    Owner().Destroy();
}

void SpotLeadUtil::Describe(Type<SpotLeadUtil>& type) { type.Field("_target", &SpotLeadUtil::_target); }

void SpotLeadUtil::OnStart() {
    ShadowBake::Create().SpotWhat(_target, ShadowBakeLigthType::circle, kLeadAngle, kLeadRange);
}

}  // namespace pomari::toolkit
