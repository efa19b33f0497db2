#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_script.h"
#include "engine/ui/text.h"

namespace pomari::lessons {

/// A strip that stays over all scenes of a lesson, with its title and a pause panel: continue, previous, next, return.
class PauseStrip : public SceneScript {
public:
    static void Describe(Type<PauseStrip>& type);

    void Show(const std::string& title) { textTitle->text = title; }
    bool IsShowToolPanel() const { return backPanel->IsActive(); }

    virtual void ClickPause();
    void ClickContinue();
    void ClickPre();
    void ClickNext();
    void ClickReturn();

    Action ActionBack;
    /// Held for the driver; no button runs it.
    Action ActionReset;
    Action ActionPre;
    Action ActionNext;

protected:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void SetArrows(bool canGoBack, bool canGoOn);

private:
    void ClosePanel();

    Handle<SceneObject> btnPre;
    Handle<SceneObject> btnNext;
    std::shared_ptr<Sprite> sPreOn;
    std::shared_ptr<Sprite> sPreOff;
    std::shared_ptr<Sprite> sNextOn;
    std::shared_ptr<Sprite> sNextOff;
    Handle<Text> textTitle;
    Handle<SceneObject> backPanel;
};

}  // namespace pomari::lessons
