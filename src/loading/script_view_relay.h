#pragma once

#include "engine/render/view_listener.h"
#include "loading/script_behaviour_adapter.h"

namespace pomari::loading {

/// Forwards what the drawing of the screen sees to a script. Only a script that listens gets one, so that drawing
/// costs nothing for the others.
class ScriptViewRelay final : public ViewListener {
public:
    static constexpr ScriptEntryId kEntries[] = {"OnEnterView",     "OnLeaveView",    "OnBeforeCulling",
                                                 "OnBeforeDrawing", "OnAfterDrawing", "OnDrawPass"};

    Handle<ScriptBehaviourAdapter::Adaptor> adaptor;

private:
    void OnEnterView() override { Forward("OnEnterView"); }
    void OnLeaveView() override { Forward("OnLeaveView"); }
    void OnBeforeCulling() override { Forward("OnBeforeCulling"); }
    void OnBeforeDrawing() override { Forward("OnBeforeDrawing"); }
    void OnAfterDrawing() override { Forward("OnAfterDrawing"); }
    void OnDrawPass() override { Forward("OnDrawPass"); }

    void Forward(ScriptEntryId entry) {
        if (!adaptor) return Destroy();
        if (adaptor->IsLive()) adaptor->Forward(entry);
    }
};

}  // namespace pomari::loading
