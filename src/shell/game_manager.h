#pragma once

#include <string>

#include "engine/scene/scene_script.h"
#include "engine/ui/text_align.h"
#include "loading/loading_type.h"

namespace pomari::loading {
class TransitionBehaviour;
}

namespace pomari::shell {

class ExceptionBehaviour;
class GameBackBehaviour;
class LoadingBehaviour;
class MessageBoxBehaviour;
class ParentalgateUI;
class ProgressUI;

using ObjectAction = Callback<void(Handle<SceneObject>)>;

/// The overlay that outlives every scene. It holds the panels that any screen may need, and hosts the routines that
/// must survive a scene change. An empty title or label takes the panel's default.
class GameManager : public SceneScript {
public:
    static void Describe(Type<GameManager>& type);

    /// Empty until a screen has called `EnsureExists`.
    static Handle<GameManager> Instance();
    static Handle<GameManager> GetInstance() { return Instance(); }
    static GameManager& EnsureExists();
    static void DestoryInstance();

    void ShowMsg(const std::string& msg, Action actionCancel = {}, TextAlign textAlign = TextAlign::MiddleCenter,
                 const std::string& cancelTitle = {}, const std::string& title = {});
    void ShowConfirmBox(const std::string& msg, Action actionConfirm = {}, Action actionCancel = {},
                        TextAlign textAlign = TextAlign::MiddleCenter, const std::string& leftButtonTitle = {},
                        const std::string& rightButtonTitle = {}, const std::string& title = {});
    void HideMsgBox();

    /// With only a text, this is the plain message box.
    void ShowNetworkAlert(const std::string& msg) { ShowMsg(msg); }
    /// The spoken alert. While one is open, another is ignored.
    void ShowNetworkAlert(const std::string& msg, const std::string& alertSettingKey, Action actionConfirm = {},
                          const std::string& audio = {}, TextAlign textAlign = TextAlign::MiddleCenter,
                          const std::string& confirmTitle = {}, const std::string& title = {});

    void ShowLoading(const std::string& msg);
    void HideLoading();

    void ShowProgress(const std::string& title, const std::string& msg, bool isloading);
    void UpdateProgress(float progress);
    void CloseProgress();

    void ShowParentalgate(Action correctAction, Action cancelAction = {}, const std::string& msg = {});

    /// Shows the in-lesson back button with the actions it has.
    void ShowBtnBack(bool noAlertMsg = false);
    void ShowBtnBack(Action actionBack, Action actionReset, bool noAlertMsg = false, ObjectAction actionCustom = {});
    void SetBtnBackCustom(ObjectAction actionCustom);
    void HideBtnBack();
    void HideBtnBackNoStatus();
    bool GetIsShowStatus() const;

    /// Covers the screen and then starts the current load item. An overlay that is still up serves for that.
    void ShowTransition(bool autoTranstion, loading::LoadingType loadingType);
    /// Closes the overlay, if there is one, without starting anything.
    void HideTransition();

    /// Runs the action after that much game time, whatever scene is open by then.
    void WaitAction(float second, Action actionCallback) { After(second, std::move(actionCallback)); }
    /// Whether the message box, the loading panel, the gate or the progress panel is showing.
    bool HavePopupCanvas() const;

    Handle<ExceptionBehaviour> GetExceptionBehaviour() const { return exceptionBehaviour; }

    /// The host's answer about a family app: "1" or "0", "&", and the subject's number.
    void BackIsInstallation(const std::string& isInstallation);

    /// Set and cleared by the transition overlays.
    bool IsShowTransition = false;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Handle<GameManager> _instance;

    Handle<ExceptionBehaviour> exceptionBehaviour;
    Handle<MessageBoxBehaviour> messageBoxBehaviour;
    Handle<LoadingBehaviour> loadingBehaviour;
    Handle<GameBackBehaviour> gameBackBehaviour;
    Handle<ParentalgateUI> parentalgateUI;
    Handle<ProgressUI> progressUI;
    Handle<loading::TransitionBehaviour> transitionBehaviour;
};

}  // namespace pomari::shell
