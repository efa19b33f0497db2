/*
 * Answers pointer events on a world object with a tint or a smaller scale, and fires `ClickEvent`
 * for clicks that are far enough apart. The handlers do nothing unless the button is interactable
 * and has its collider. `OnFrame` watches the public flags, comparing them with the values applied
 * last, so other code can simply set them.
 */
#include "toolkit/trigger_button_component.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scene_object.h"

namespace pomari::toolkit {
namespace {

const Registration<TriggerButtonComponent, Visual> kRegistration("TriggerButtonComponent");

// Taken off the scale rather than multiplied, so a side of 1 becomes 0.98 and one of 2 becomes
// 1.98.
constexpr Vec3 kPressShrink{0.02f, 0.02f, 0};

}  // namespace

void TriggerButtonComponent::Describe(Type<TriggerButtonComponent>& type) {
    using Self = TriggerButtonComponent;
    type.Field("ClickEvent", &Self::ClickEvent)
        .Field("normalColor", &Self::normalColor)
        .Field("enterColor", &Self::enterColor)
        .Field("pressdownColor", &Self::pressdownColor)
        .Field("disableColor", &Self::disableColor)
        .Field("RayCasterType", &Self::RayCasterType)
        .Field("scaleAnim", &Self::scaleAnim)
        .Field("feedback", &Self::feedback)
        .Field("Interactable", &Self::Interactable)
        .Field("IgnoreUI", &Self::IgnoreUI)
        .Field("touch_interal", &Self::touch_interal)
        .Field("blockGraphic", &Self::blockGraphic);
}

void TriggerButtonComponent::OnStart() {
    // Only logged, because `HasCollider` looks again at each event: a collider added later makes
    // the button work.
    if (!HasCollider()) {
        log::Write(LogType::Log, RayCasterType == ColliderType::_Collider ? "未添加Collider，button不会响应"
                                                                          : "未添加Collider2D，button不会响应");
    }
    // With `scaleAnim`, a release returns to this scale, not to the one just before the press.
    originScale = Owner().LocalScale();
    // `OnFrame` would not do this: `appliedInteractable` starts as false, so a button that starts
    // disabled shows no change there.
    if (!Interactable) tint = disableColor;
    if (IgnoreUI) ApplyIgnoreUI();
}

void TriggerButtonComponent::OnFrame() {
    interval.Tick(touch_interal);
    // For the same reason an interactable button counts as changed in its first frame, which gives
    // it `normalColor`.
    if (std::exchange(appliedInteractable, Interactable) != Interactable) {
        tint = Interactable ? normalColor : disableColor;
    }
    // `OnDisable` resets the applied value to false, so this also restores the setting when the
    // button is enabled again.
    if (appliedIgnoreUI != IgnoreUI) ApplyIgnoreUI();
}

void TriggerButtonComponent::OnPointerEnter(const PointerEvent& /*event*/) {
    if (Reacts()) tint = enterColor;
}

void TriggerButtonComponent::OnPointerExit(const PointerEvent& /*event*/) {
    if (Reacts()) tint = normalColor;
}

void TriggerButtonComponent::OnPointerDown(const PointerEvent& /*event*/) {
    ShowPress(originScale - kPressShrink, pressdownColor);
}

void TriggerButtonComponent::OnPointerUp(const PointerEvent& /*event*/) { ShowPress(originScale, enterColor); }

void TriggerButtonComponent::OnPointerClick(const PointerEvent& /*event*/) {
    // A click during the interval is dropped, not kept for later.
    if (!Reacts() || interval.IsRunning()) return;
    interval.Start();
    ClickEvent();
}

bool TriggerButtonComponent::HasCollider() const {
    return RayCasterType == ColliderType::_Collider ? bool(Owner().Get<Collider3D>()) : bool(Owner().Get<Collider2D>());
}

void TriggerButtonComponent::ShowPress(Vec3 scale, Color color) {
    if (!Reacts()) return;
    // With both flags off a press shows nothing, though entering and leaving still tint.
    if (scaleAnim) {
        Owner().SetLocalScale(scale);
    } else if (feedback) {
        tint = color;
    }
}

void TriggerButtonComponent::LetPressesThrough(bool value) {
    appliedIgnoreUI = value;
    for (const Handle<Canvas> canvas : blockGraphic) {
        if (canvas) canvas->yieldsToColliders = value;
    }
}

}  // namespace pomari::toolkit
