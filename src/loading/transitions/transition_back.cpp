#include "loading/transitions/transition_back.h"

#include "loading/loading_ctrl.h"
#include "shell/game_manager.h"

namespace pomari::loading {
namespace {

const Registration<TransitionBack, SceneScript> kRegistration("TransitionBack");

}  // namespace

void TransitionBack::Describe(Type<TransitionBack>& type) { type.Method("ClickBack", &TransitionBack::ClickBack); }

void TransitionBack::ClickBack() {
    shell::GameManager::Instance()->HideTransition();
    LoadingCtrl::getInstance().GoBack();
}

}  // namespace pomari::loading
