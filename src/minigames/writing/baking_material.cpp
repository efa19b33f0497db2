/*
 * Paints on the shared canvas at the guide hand's position in each frame between `start` and
 * `end`. `Baking` offers a copy of that canvas through the hook.
 */
#include "minigames/writing/baking_material.h"

#include "engine/render/camera.h"
#include "minigames/writing/paint_controller.h"

namespace pomari::minigames::CCWrite {
namespace {

const Registration<BakingMaterial, SceneScript> kRegistration("BakingMaterial");

}  // namespace

void BakingMaterial::Describe(Type<BakingMaterial>& type) {
    type.Field("start", &BakingMaterial::start)
        .Field("end", &BakingMaterial::end)
        .Method("ResetStatus", &BakingMaterial::ResetStatus)
        .Method("Baking", &BakingMaterial::Baking);
}

void BakingMaterial::OnStart() {
    controller = SceneObject::FindFirst<PaintController>()->painter;
    trace = SceneObject::FindFirst<FingerGesture>()->finger;
    // Has the canvas's size, so the copy needs no scaling.
    temp_texture = std::make_shared<RenderTexture>(controller->renderTexWidth(), controller->renderTexHeight());
}

void BakingMaterial::OnFrame() {
    if (!start || end) return;
    controller->Drawing(Camera::Main()->WorldToScreen(trace->Position()), Camera::Main(), nullptr, true);
}

void BakingMaterial::Baking() {
    // Nothing is copied here: the action reads the canvas when the receiver runs it. It captures
    // `this`, so the object must still exist then.
    tweenCallbck(this, {this, [this] { temp_texture->CopyFrom(*controller->renderTexture()); }});
}

}  // namespace pomari::minigames::CCWrite
