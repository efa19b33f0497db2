#pragma once

#include "shell/game_manager.h"

namespace pomari::shell {

/// The back button over a lesson. A tap leaves at once, pauses when the lesson can be restarted, or else asks first.
class GameBackBehaviour : public SceneScript {
public:
    static void Describe(Type<GameBackBehaviour>& type);

    /// Keeps the actions it has.
    void ShowBtnBack(bool noAlertMsg = false);
    void ShowBtnBack(Action actionBack, Action actionReset, bool noAlertMsg = false, ObjectAction actionCustom = {});
    /// Hands the button's object to an action that may restyle it.
    void SetBtnBackCustom(const ObjectAction& actionCustom) { actionCustom(Owner()); }
    void HideBtnBack();
    /// Hides the button while it still counts as shown.
    void HideBtnBackNoStatus() { Owner().SetActive(false); }
    bool GetIsShowStatus() const { return isShow; }

private:
    void ClickBtnBack();
    void Pause();
    void Leave();

    bool isShow = false;
    Action ActionBack;
    Action ActionReset;
    bool NoAlertMsg = false;
};

}  // namespace pomari::shell
