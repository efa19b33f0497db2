/*
 * Presses and drags are turned into a value along the track, and the late update places fill and
 * knob from that value. A value set directly is therefore shown as well, but raises no event.
 */
#include "engine/ui/slider.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace pomari {
namespace {

const Registration<Slider, Control> kRegistration("Slider");

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("fill", &Slider::fill)
        .Field("knob", &Slider::knob)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float wanted) {
    wanted = glm::clamp(wanted, minValue, maxValue);
    // Compared after clamping, so dragging on past an end raises nothing more.
    if (std::exchange(value, wanted) != wanted) onValueChanged(value);
}

void Slider::OnLateFrame() {
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->fillAmount = fraction;
    if (knob) knob->SetLocalPosition({Owner().LocalRect().At({fraction, 0.5f}), 0});
}

void Slider::Follow(const PointerEvent& event) {
    const Rect track = Owner().LocalRect();
    if (!interactable || track.IsEmpty()) return;
    const float x = Canvas::ScreenToLocal(Owner(), event.position).x;
    // On a track from -100 to 100, x = 50 gives three quarters of the way. A point outside the
    // track is clamped by SetValue.
    SetValue(glm::mix(minValue, maxValue, (x - track.min.x) / track.Size().x));
}

}  // namespace pomari
