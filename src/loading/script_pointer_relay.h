#pragma once

#include "engine/input/pointer_handler.h"
#include "loading/script_behaviour_adapter.h"

namespace pomari::loading {

/// Forwards the pointer to a script. Only a script that listens gets one, because a handler keeps presses from the
/// buttons above it.
class ScriptPointerRelay final : public SceneScript, public PointerHandler {
public:
    static constexpr ScriptEntryId kEntries[] = {"OnPress",        "OnDrag",        "OnRelease",    "OnTap",
                                                 "OnPointerEnter", "OnPointerOver", "OnPointerExit"};

    Handle<ScriptBehaviourAdapter::Adaptor> adaptor;

private:
    void OnPointerDown(const PointerEvent&) override { Forward("OnPress"); }
    void OnPointerHeld(const PointerEvent&) override { Forward("OnDrag"); }
    void OnPointerUp(const PointerEvent&) override { Forward("OnRelease"); }
    void OnPointerClick(const PointerEvent&) override { Forward("OnTap"); }
    void OnPointerEnter(const PointerEvent&) override { Forward("OnPointerEnter"); }
    void OnPointerOver(const PointerEvent&) override { Forward("OnPointerOver"); }
    void OnPointerExit(const PointerEvent&) override { Forward("OnPointerExit"); }

    void OnLateFrame() override {
        if (!adaptor) Destroy();
    }

    void Forward(ScriptEntryId entry) const {
        if (adaptor && adaptor->IsLive()) adaptor->Forward(entry);
    }
};

}  // namespace pomari::loading
