#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

using ButtonClickEvent = Event<Handle<SceneObject>>;

/// Tells its listeners which object was clicked: its own.
class ButtonClickHandler : public SceneScript, public PointerHandler {
public:
    static void Describe(Type<ButtonClickHandler>& type);

    ButtonClickEvent DidClickEvent;

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { DidClickEvent(OwnerHandle()); }
};

}  // namespace pomari::toolkit
