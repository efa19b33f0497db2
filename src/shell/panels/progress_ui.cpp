/*
 * Shows a bar or a spinner while work is running, and lets the user cancel it. `ShowPanel` picks
 * the mode for that opening, `OnFrame` follows the stored flag, and the cancel button broadcasts a
 * stop message before it hides the panel.
 */
#include "shell/panels/progress_ui.h"

#include "engine/core/game_time.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"

namespace pomari::shell {
namespace {

const Registration<ProgressUI, Dialog> kRegistration("ProgressUI");

constexpr float kSpinnerDegreesPerSecond = 200;

}  // namespace

void ProgressUI::Describe(Type<ProgressUI>& type) {
    type.Field("goProgressBarBg", &ProgressUI::goProgressBarBg)
        .Field("imgProgressBar", &ProgressUI::imgProgressBar)
        .Field("goLoading", &ProgressUI::goLoading)
        .Method("ClickBtnCancel", &ProgressUI::ClickBtnCancel);
}

void ProgressUI::ShowPanel(const std::string& title, const std::string& msg, bool isloading) {
    showLoading = isloading;
    Open(msg, TextAlign::MiddleCenter, title);
    goLoading->SetActive(showLoading);
    goProgressBarBg->SetActive(!showLoading);
}

void ProgressUI::OnFrame() {
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns it by 4 degrees.
    if (showLoading) goLoading->Turn(kSpinnerDegreesPerSecond * game_time::Delta());
}

void ProgressUI::ClickBtnCancel() {
    loading::Messenger<>::Broadcast(loading::MsgConst::StopLevelQueue);
    CloseProgress();
}

}  // namespace pomari::shell
