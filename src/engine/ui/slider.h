#pragma once

#include "engine/ui/control.h"

namespace pomari {

class Image;

/// A value that is chosen by pressing or dragging along its object's width.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    /// Moves the slider and raises `onValueChanged`.
    void SetValue(float wanted);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// A filled image, and a child that rides along the width.
    Handle<Image> fill;
    Handle<SceneObject> knob;
    Event<float> onValueChanged;

private:
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void OnLateFrame() override;
    void Follow(const PointerEvent& event);
};

}  // namespace pomari
