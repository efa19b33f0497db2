#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/render/visual.h"

namespace pomari {

/// Something that takes the presses on its object's rectangle and answers them.
class Control : public Visual, public PointerHandler {
public:
    static void Describe(Type<Control>& type);

    bool TakesPress(Vec2 local) const override;
    void Decorate(DrawState& state) const override;

    /// A control that is not interactable is dimmed, and swallows its presses.
    bool interactable = true;
};

}  // namespace pomari
