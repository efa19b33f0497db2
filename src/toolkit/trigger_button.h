#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/trigger_button_component.h"

namespace pomari::toolkit {

/// Makes an object a button from code. An object that is one already stays as it is.
class TriggerButton {
public:
    /// A missing object is logged, and leaves a wrapper that ignores listeners.
    TriggerButton(const std::string& objectName, ColliderType type)
        : TriggerButton(SceneObject::Find(objectName), type) {}
    TriggerButton(Handle<SceneObject> object, ColliderType type);

    std::string Name;  ///< Empty when there is no object.
    Handle<SceneObject> buttonObject;

    void AddClickListener(Action action);
    /// Makes the action the only listener.
    void AddStaticClickListener(Action action);
    void RemoveAllClickListener();

    // The component's fields. These throw when there is no object.
    Event<>& _event() const { return Button()->ClickEvent; }
    Color& normalColor() const { return Button()->normalColor; }
    Color& enterColor() const { return Button()->enterColor; }
    Color& pressdownColor() const { return Button()->pressdownColor; }
    Color& disableColor() const { return Button()->disableColor; }
    bool& scaleAnim() const { return Button()->scaleAnim; }
    bool& feedback() const { return Button()->feedback; }
    bool& Interactable() const { return Button()->Interactable; }
    float& touch_interal() const { return Button()->touch_interal; }
    bool IgnoreUI() const { return Button()->IgnoreUI; }
    void SetIgnoreUI(bool value) const;

private:
    Handle<TriggerButtonComponent> Button() const { return buttonObject->Get<TriggerButtonComponent>(); }
    bool HasButton() const { return !Name.empty() && buttonObject && Button(); }
};

}  // namespace pomari::toolkit
