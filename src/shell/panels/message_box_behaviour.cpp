/*
 * Shows one box in two shapes, a message with one button or a question with two, and runs a stored
 * action when a button is clicked. Both show methods go through `OpenBox`, which fills the text
 * and switches the buttons, and then store the actions and set the labels. Closing only hides the
 * object, so an opening has to overwrite what the one before it left behind.
 */
#include "shell/panels/message_box_behaviour.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pomari::shell {
namespace {

const Registration<MessageBoxBehaviour, Dialog> kRegistration("MessageBoxBehaviour");

constexpr int kMessageFontSize = 25;
constexpr Vec2 kSmallestButton{140, 70};
constexpr float kLabelPadding = 80;

/// Labels a button, and gives the width that a custom label needs.
float SetLabel(const SceneObject& button, const std::string& custom, const char* standard) {
    // Requires a child named "Text" that carries a `Text` component.
    Text& label = *button.Child("Text")->Get<Text>();
    label.text = custom.empty() ? standard : custom;
    // The text must be set by now, because the width is measured from it. A custom label that
    // measures 100 asks for 180, while a standard one asks for 0 and so never widens a button.
    return custom.empty() ? 0 : label.PreferredWidth() + kLabelPadding;
}

}  // namespace

void MessageBoxBehaviour::Describe(Type<MessageBoxBehaviour>& type) {
    type.Field("btnCancel", &MessageBoxBehaviour::btnCancel)
        .Field("btnConfirm", &MessageBoxBehaviour::btnConfirm)
        .Field("btnCancel2", &MessageBoxBehaviour::btnCancel2)
        .Method("OnClickCancel", &MessageBoxBehaviour::OnClickCancel)
        .Method("OnClickConfirm", &MessageBoxBehaviour::OnClickConfirm);
}

void MessageBoxBehaviour::ShowMsgBox(const std::string& msg, Action actionCancel, TextAlign textAlign,
                                     const std::string& cancelTitle, const std::string& title) {
    // Returns before anything is touched: a box that is already open keeps its text and actions,
    // and the new action is neither stored nor run.
    if (msg.empty()) {
        log::Info("ShowMsgBox(string msg):msg is empty");
        return;
    }
    OpenBox(msg, textAlign, title, false);
    cancelAction = std::move(actionCancel);
    SetLabel(*btnCancel, cancelTitle, "确定");
}

void MessageBoxBehaviour::ShowConfirmBox(const std::string& msg, Action actionConfirm, Action actionCancel,
                                         TextAlign textAlign, const std::string& leftButtonTitle,
                                         const std::string& rightButtonTitle, const std::string& title) {
    if (msg.empty()) {
        log::Info("ShowConfirmBox(string msg):msg is empty");
        return;
    }
    OpenBox(msg, textAlign, title, true);
    confirmAciton = std::move(actionConfirm);
    cancelAction = std::move(actionCancel);
    // Both buttons get the larger need, so they stay equal: labels that measure 50 and 110 ask for
    // 130 and 190, and both become 190 wide. Two standard titles give 140, which also undoes a
    // wider size from an earlier question.
    const float width = std::max({kSmallestButton.x, SetLabel(*btnConfirm, leftButtonTitle, "确定"),
                                  SetLabel(*btnCancel2, rightButtonTitle, "取消")});
    btnConfirm->SetSize({width, kSmallestButton.y});
    btnCancel2->SetSize({width, kSmallestButton.y});
}

void MessageBoxBehaviour::OpenBox(const std::string& msg, TextAlign textAlign, const std::string& title, bool asks) {
    Open(msg, textAlign, title);
    textMsg->fontSize = kMessageFontSize;
    btnCancel->SetActive(!asks);
    btnConfirm->SetActive(asks);
    btnCancel2->SetActive(asks);
}

void MessageBoxBehaviour::OnClickCancel() {
    // Hidden before the action runs, or an action that opens this box again would have its new
    // message hidden.
    HideMsgBox();
    cancelAction();
}

void MessageBoxBehaviour::OnClickConfirm() {
    HideMsgBox();
    confirmAciton();
}

}  // namespace pomari::shell
