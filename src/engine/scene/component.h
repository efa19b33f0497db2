#pragma once

#include "engine/core/routine.h"
#include "engine/registry/type_info.h"

namespace pomari {

class SceneObject;

/// One piece of behaviour of a scene object. Whatever a callback throws is logged, and the frame goes on.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Owner() const { return *owner; }
    Handle<SceneObject> OwnerHandle() const;

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no per-frame callbacks; its routines go on.
    void SetEnabled(bool value);
    /// Enabled, on an active object, and not about to be destroyed.
    bool IsLive() const;

    /// Removes this component at the end of the frame.
    void Destroy();
    bool IsDoomed() const;

    /// Runs a routine up to its first wait. It ends with this component, or when the object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    /// A timer: a routine that waits in game time and then runs the action.
    RoutineHandle After(float seconds, Action action);
    /// Stops this component's routines and timers.
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, after the fields from its file are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    /// Once for each tick of game time, so not during a pause.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything that is destroyed along with the component is still there.
    virtual void OnDestroy() {}

    /// The app came to the foreground, or left it.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Scene;

    /// Sends the callbacks that a change of the enabled or active state calls for.
    void Refresh();
    void Retire();

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool wasCreated = false;
    bool wasEnabled = false;
    bool wasStarted = false;
    bool doomed = false;
    bool retired = false;
};

}  // namespace pomari
