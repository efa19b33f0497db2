#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/ui/canvas.h"
#include "toolkit/cooldown.h"

namespace pomari::toolkit {

enum class ColliderType { _Collider, _Collider2D };
constexpr auto EnumNames(ColliderType) { return std::array{"_Collider", "_Collider2D"}; }

/// Makes a world object with a collider a button. Its tints multiply the colours of the object and all below it.
class TriggerButtonComponent : public Visual, public PointerHandler {
public:
    static void Describe(Type<TriggerButtonComponent>& type);

    Event<> ClickEvent;
    Color normalColor = kWhite;
    Color enterColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressdownColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disableColor = pressdownColor.WithAlpha(128 / 255.0f);
    ColliderType RayCasterType = ColliderType::_Collider;
    bool scaleAnim = false;  ///< Answers a press by shrinking.
    bool feedback = true;    ///< Answers a press with a tint, unless it shrinks.
    bool Interactable = true;
    bool IgnoreUI = false;       ///< Lets presses through the canvases in `blockGraphic` to the world.
    float touch_interal = 0.2f;  ///< The least time between two clicks.
    std::vector<Handle<Canvas>> blockGraphic;

    /// Applies `IgnoreUI` now instead of in the next frame.
    void ApplyIgnoreUI() { LetPressesThrough(IgnoreUI); }

    void Decorate(DrawState& state) const override { state.tint = state.tint * tint; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { LetPressesThrough(false); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool HasCollider() const;
    bool Reacts() const { return Interactable && HasCollider(); }
    void ShowPress(Vec3 scale, Color color);
    void LetPressesThrough(bool value);

    Color tint;
    Vec3 originScale{1};
    Cooldown interval;
    bool appliedInteractable = false;
    bool appliedIgnoreUI = false;
};

}  // namespace pomari::toolkit
