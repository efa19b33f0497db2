/*
 * Wraps an object and its button component for use from code. The constructor adds the component
 * where there is none, and the listener methods work on its `ClickEvent`, so clearing also removes
 * listeners that the scene has bound.
 */
#include "toolkit/trigger_button.h"

#include "engine/core/log.h"

namespace pomari::toolkit {

TriggerButton::TriggerButton(Handle<SceneObject> object, ColliderType type) : buttonObject(object) {
    if (!object) {
        log::Info("not have this gameobject");
        return;
    }
    Name = object->name;
    // The collider type counts only for a component added here; an existing one keeps its own.
    if (!Button()) object->Add<TriggerButtonComponent>().RayCasterType = type;
}

void TriggerButton::AddClickListener(Action action) {
    if (HasButton()) _event().Add(std::move(action));
}

void TriggerButton::AddStaticClickListener(Action action) {
    RemoveAllClickListener();
    AddClickListener(std::move(action));
}

void TriggerButton::RemoveAllClickListener() {
    if (HasButton()) _event().Clear();
}

void TriggerButton::SetIgnoreUI(bool value) const {
    // The field has to be set first, because `ApplyIgnoreUI` reads it.
    Button()->IgnoreUI = value;
    Button()->ApplyIgnoreUI();
}

}  // namespace pomari::toolkit
