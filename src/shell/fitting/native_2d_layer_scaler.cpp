/*
 * Gives a layer the scale of its reference canvas, multiplied by kPixelsPerUnit. This happens once
 * at the start, so later changes of the canvas are not followed.
 */
#include "shell/fitting/native_2d_layer_scaler.h"

#include "engine/ui/canvas.h"

namespace pomari::shell {
namespace {

const Registration<Native2DLayerScaler, SceneScript> kRegistration("Native2DLayerScaler");

}  // namespace

void Native2DLayerScaler::Describe(Type<Native2DLayerScaler>& type) {
    type.Field("referenceCanvas", &Native2DLayerScaler::referenceCanvas);
}

void Native2DLayerScaler::OnStart() {
    if (referenceCanvas) Owner().SetLocalScale(referenceCanvas->Owner().LocalScale() * kPixelsPerUnit);
}

}  // namespace pomari::shell
