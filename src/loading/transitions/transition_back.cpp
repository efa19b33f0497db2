/*
 * Handles a click on the back button: it gives up the current load before requesting the main
 * scene, and hides the manager's back button and transition along the way.
 */
#include "loading/transitions/transition_back.h"

#include "engine/scene/scene.h"
#include "loading/loading_ctrl.h"
#include "shell/game_manager.h"

namespace pomari::loading {
namespace {

const Registration<TransitionBack, SceneScript> kRegistration("TransitionBack");

}  // namespace

void TransitionBack::Describe(Type<TransitionBack>& type) { type.Method("ClickBack", &TransitionBack::ClickBack); }

void TransitionBack::ClickBack() {
    LoadingCtrl::getInstance().Abandon();
    shell::GameManager& manager = shell::GameManager::EnsureExists();
    // The main scene has buttons of its own.
    manager.HideBtnBack();
    Scene::Load("MainScene");
    manager.HideTransition();
}

}  // namespace pomari::loading
