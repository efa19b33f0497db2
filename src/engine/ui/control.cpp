/*
 * Tests presses against the object's rectangle and dims the tint of a control that is not
 * interactable.
 */
#include "engine/ui/control.h"

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Control, Visual> kRegistration("Control");

constexpr Color kDimmed{0.85f, 0.85f, 0.85f, 0.6f};

}  // namespace

void Control::Describe(Type<Control>& type) { type.Field("interactable", &Control::interactable); }

// Does not look at `interactable`, which is how a dimmed control still keeps presses from what
// lies behind it.
bool Control::TakesPress(Vec2 local) const { return Owner().LocalRect().Contains(local); }

void Control::Decorate(DrawState& state) const {
    if (!interactable) state.tint = state.tint * kDimmed;
}

}  // namespace pomari
