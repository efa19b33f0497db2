#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::toolkit {
inline namespace AsyncThread {

/// Calls that are due after some game time. They belong to the open scene and are dropped with it.
///
///     AsyncEvent::reference().Create({this, &Panel::Close}, 0.5f, true);
class AsyncEvent : public SceneScript {
public:
    /// The scene's component. When there is none it is added to the main camera, or to an object of its own.
    static AsyncEvent& _instance();
    static AsyncEvent& reference() { return _instance(); }

    /// With `auto_dispose` the component removes itself once it has been idle for a while.
    RoutineHandle Create(Action customer, float delay, bool auto_dispose);
    /// These two also write to the log; `result` hears that the call was made.
    void Creates(Action customer, float delay, bool auto_dispose);
    void Create(Action customer, float delay, Callback<void(bool)> result, bool auto_dispose);

    /// Removes the component, and with it every pending call.
    void Dispose() { Destroy(); }

private:
    void OnCreate() override { self = this; }

    Routine CountDown(float seconds);
    void ForgetEndedCalls();

    static inline Handle<AsyncEvent> self;
    RoutineHandle current;  ///< The countdown to its removal.
    std::vector<RoutineHandle> calls;
};

}  // namespace AsyncThread
}  // namespace pomari::toolkit
