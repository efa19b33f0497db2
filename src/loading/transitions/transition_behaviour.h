#pragma once

#include "engine/scene/scene_script.h"

namespace pomari {
class AudioSource;
}

namespace pomari::loading {

/// An overlay that covers the screen, begins the current load item, and goes away when that item's scene is announced.
/// The variants differ in their animations.
class TransitionBehaviour : public SceneScript {
public:
    enum class Step { Showing, HalfShown, Covered, Hidden };

    /// Begins the current load item.
    void FinishShowTransition();
    /// Starts the way out, at whatever point the overlay is. The item is not begun after that.
    void Close();
    bool IsClosing() const { return isClosing; }

    /// Set once the screen has been covered.
    bool IsShow = false;
    Step animStep = Step::Showing;

protected:
    /// Starts the show animation, which ends in `ShowComplete`.
    virtual void TransitionInit() {}
    virtual void UpdateTransition() {}
    /// Variants call this first and then start their hide animation, which ends in `HideComplete`.
    virtual void HideTransition();

    void ShowComplete();
    void HideComplete();
    /// Plays a cue on the child "LoadingAudioDub".
    void Say(const std::string& voice) const;

private:
    void OnStart() override;
    void OnFrame() override { UpdateTransition(); }
    void FinishHideTransition() { Owner().Destroy(); }
    void ShowBtnBack();
    void LoadSceneComplete();

    Handle<AudioSource> audioDub;
    Handle<SceneObject> tips;
    Handle<SceneObject> canvasBack;
    bool hasStarted = false;
    bool isClosing = false;
};

}  // namespace pomari::loading
