#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace pomari {

class AssetSource;
class Component;
class Template;

/// A scene that is being read on a worker. Copies share it. Awaiting it tells whether the scene was opened.
class SceneLoad final : public Wait {
public:
    bool IsDone() const { return state->status > Status::Ready; }
    /// Keeps the scene from opening, unless it already has.
    void Cancel() const;

    bool IsOver() override { return IsDone(); }
    bool await_resume() const { return state->status == Status::Opened; }

private:
    friend class Scene;

    enum class Status { Reading, Ready, Opened, Failed, Cancelled };

    struct State {
        std::string name;
        Status status = Status::Reading;
        std::shared_ptr<Template> objects;
    };

    void ActivateIfReady() const;

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The open scene: switching it, and running its components through the phases of a frame.
/// A scene that cannot be loaded is a logged error, and the old one stays open.
class Scene {
public:
    static const std::string& Name();

    /// Switches at the end of this frame. Objects marked with `KeepAcrossScenes` survive.
    static void Load(std::string name);
    /// Reads the scene and its assets on a worker, and switches at the end of the frame in which that is done.
    static SceneLoad LoadAsync(std::string name);

    /// Makes the files "Scenes/NAME.json" of a source loadable, ahead of the built-in ones, for as long as it lives.
    static void AddSource(const std::shared_ptr<AssetSource>& source);

    /// Runs an action at the end of this frame, in order with destructions and scene switches.
    static void AtEndOfFrame(Action action);
    static int ObjectCount();

    // The phases, for the frame loop.
    static void StartComponents();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void ApplyDeferredChanges();
    static void NotifyFocus(bool hasFocus);
    /// Sends `OnQuit` and destroys every object.
    static void Shutdown();

private:
    friend class Component;
    friend class SceneLoad;

    static void NoteUnstarted();
    static void RunPhase(void (Component::*callback)());
    static void Open(const std::string& name, const Template& objects);
    static void DestroyTopLevel(bool includeKept);
};

}  // namespace pomari
