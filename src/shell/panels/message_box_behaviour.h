#pragma once

#include "shell/panels/dialog.h"

namespace pomari::shell {

/// The box that shows a message with one button, or a question with two. An empty message shows nothing.
class MessageBoxBehaviour : public Dialog {
public:
    static void Describe(Type<MessageBoxBehaviour>& type);

    void ShowMsgBox(const std::string& msg, Action actionCancel = {}, TextAlign textAlign = TextAlign::MiddleCenter,
                    const std::string& cancelTitle = {}, const std::string& title = {});
    void ShowConfirmBox(const std::string& msg, Action actionConfirm = {}, Action actionCancel = {},
                        TextAlign textAlign = TextAlign::MiddleCenter, const std::string& leftButtonTitle = {},
                        const std::string& rightButtonTitle = {}, const std::string& title = {});
    /// The technical text is not for the child to see.
    void ShowErr(const std::string& msg, const std::string& /*errorMsg*/) { ShowMsgBox(msg); }
    /// Runs neither action.
    void HideMsgBox() { Owner().SetActive(false); }
    bool IsShowMsgBox() const { return Owner().IsActive(); }

private:
    void OpenBox(const std::string& msg, TextAlign textAlign, const std::string& title, bool asks);
    void OnClickCancel();
    void OnClickConfirm();

    Handle<SceneObject> btnCancel;   ///< The single button.
    Handle<SceneObject> btnConfirm;  ///< The left one of two.
    Handle<SceneObject> btnCancel2;  ///< The right one.
    Action confirmAciton;
    Action cancelAction;
};

}  // namespace pomari::shell
