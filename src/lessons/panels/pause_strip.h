#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_script.h"

namespace pomari::lessons {

/// A strip that stays over all scenes of a lesson, with a pause panel: continue, previous, next, return.
class PauseStrip : public SceneScript {
public:
    static void Describe(Type<PauseStrip>& type);

    bool IsShowToolPanel() const { return backPanel->IsActive(); }

    virtual void ClickPause();
    void ClickContinue();
    void ClickPre();
    void ClickNext();
    virtual void ClickReturn();

    Action ActionBack;
    /// Held for the driver; no button runs it.
    Action ActionReset;
    Action ActionPre;
    Action ActionNext;

protected:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void SetArrows(bool canGoBack, bool canGoOn);
    void SetPreviousArrow(bool isOn);
    void SetNextArrow(bool isOn);

private:
    void ClosePanel();

    Handle<SceneObject> btnPre;
    Handle<SceneObject> btnNext;
    std::shared_ptr<Sprite> sPreOn;
    std::shared_ptr<Sprite> sPreOff;
    std::shared_ptr<Sprite> sNextOn;
    std::shared_ptr<Sprite> sNextOff;
    Handle<SceneObject> backPanel;
};

}  // namespace pomari::lessons
