#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/render/visual.h"

namespace pomari {

/// Lets `content` be dragged inside its parent, the viewport. It glides on after a flick and springs back from beyond
/// its ends.
class ScrollView : public Visual, public PointerHandler, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// For each axis, 0 when the content's left or bottom end is shown and 1 for the other end.
    Vec2 NormalizedPosition() const;
    /// These also stop a glide along that axis.
    void SetHorizontalPosition(float value) { SetNormalized(0, value); }
    void SetVerticalPosition(float value) { SetNormalized(1, value); }

    bool TakesPress(Vec2 local) const override;

    Handle<SceneObject> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    /// Without it the content stops at its ends, so that nothing behind it ever shows.
    bool elastic = true;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The content's anchored positions at its far ends (`min`) and at its left and bottom ends (`max`).
    Rect Range() const;
    Vec2 WithinRange(Vec2 position) const;
    void SetNormalized(int axis, float value);

    bool isDragging = false;
    Vec2 dragStart{0};
    Vec2 lastPosition{0};
    Vec2 velocity{0};
};

}  // namespace pomari
