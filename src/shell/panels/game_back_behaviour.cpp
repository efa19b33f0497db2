/*
 * Shows a lesson's back button and decides what a tap on it does. The actions are kept from the
 * call that set them, so the button can be shown again without passing them. Leaving ends in
 * Leave, unless the pause panel takes over with its own copies of the actions.
 */
#include "shell/panels/game_back_behaviour.h"

#include "engine/core/game_time.h"
#include "engine/scene/template.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "shell/panels/game_back_panel.h"

namespace pomari::shell {
namespace {

const Registration<GameBackBehaviour, SceneScript> kRegistration("GameBackBehaviour");

}  // namespace

void GameBackBehaviour::Describe(Type<GameBackBehaviour>& type) {
    type.Method("ClickBtnBack", &GameBackBehaviour::ClickBtnBack);
}

void GameBackBehaviour::ShowBtnBack(bool noAlertMsg) {
    Owner().SetActive(true);
    NoAlertMsg = noAlertMsg;
    isShow = true;
}

void GameBackBehaviour::ShowBtnBack(Action actionBack, Action actionReset, bool noAlertMsg, ObjectAction actionCustom) {
    ActionBack = std::move(actionBack);
    ActionReset = std::move(actionReset);
    ShowBtnBack(noAlertMsg);
    SetBtnBackCustom(actionCustom);
}

void GameBackBehaviour::HideBtnBack() {
    HideBtnBackNoStatus();
    isShow = false;
}

void GameBackBehaviour::ClickBtnBack() {
    // The button is drawn over a transition, but the press belongs to the transition.
    if (GameManager::Instance()->IsShowTransition) return;
    // This flag wins even when there is a reset action, so such a lesson is left without a pause.
    if (NoAlertMsg) {
        Leave();
    } else if (ActionReset) {
        Pause();
    } else {
        GameManager::Instance()->ShowConfirmBox("确定要退出吗？", {this, &GameBackBehaviour::Leave});
    }
}

void GameBackBehaviour::Pause() {
    // Game time stands still until GameBackPanel::Close sets the scale back to 1.
    game_time::SetScale(0);
    loading::Messenger<>::Broadcast(loading::MsgConst::PauseVideo);
    const auto object = Instantiate("Prefabs/Level/PanelBack", GameManager::Instance()->Owner());
    object->Stretch();
    GameBackPanel& panel = *object->Get<GameBackPanel>();
    panel.ActionBack = ActionBack;
    panel.ActionReset = ActionReset;
}

void GameBackBehaviour::Leave() {
    // Hiding comes first, so a button that the action shows again stays visible.
    HideBtnBack();
    ActionBack();
}

}  // namespace pomari::shell
