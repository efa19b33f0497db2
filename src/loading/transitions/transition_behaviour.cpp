/*
 * Drives the life of an overlay, to which subclasses add animations. `OnStart` calls
 * `TransitionInit`, whose animation ends in `ShowComplete`; that loads the scene in between and
 * begins the load item. The message that loading is complete leads to `Close`, then
 * `HideTransition`, and at last `HideComplete` destroys the owner.
 */
#include "loading/transitions/transition_behaviour.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "loading/loading_ctrl.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "shell/game_manager.h"
#include "toolkit/audio_helper.h"

namespace pomari::loading {
namespace {

const Registration<TransitionBehaviour, SceneScript> kRegistration("TransitionBehaviour");

}  // namespace

void TransitionBehaviour::OnStart() {
    hasStarted = true;
    shell::GameManager::Instance()->IsShowTransition = true;
    if (const auto speaker = Child("LoadingAudioDub")) audioDub = speaker->Get<AudioSource>();
    TransitionInit();
    After(kLoadingBackButtonDelay, {this, &TransitionBehaviour::ShowBtnBack});
    Messenger<>::AddListener(MsgConst::LoadAllResourceComplete, {this, &TransitionBehaviour::LoadSceneComplete});
    tips = SceneObject::Find("loadingTips");
    if (tips) tips->SetActive(false);
}

void TransitionBehaviour::ShowComplete() {
    // A show animation that ends after `Close` must not begin the item any more.
    if (isClosing) return;
    animStep = Step::Covered;
    Scene::Load("TransitionScene");
    FinishShowTransition();
}

void TransitionBehaviour::FinishShowTransition() {
    IsShow = true;
    LoadingCtrl::getInstance().LoadScene();
}

void TransitionBehaviour::LoadSceneComplete() {
    // Before the screen is covered, the message is about the scene that is being left.
    if (IsShow) Close();
}

void TransitionBehaviour::Close() {
    if (std::exchange(isClosing, true)) return;
    StopAllRoutines();
    if (canvasBack) canvasBack->Destroy();
    // Before `OnStart` nothing has been shown, so there is no hide animation to wait for and the
    // overlay goes at once.
    hasStarted ? HideTransition() : HideComplete();
}

void TransitionBehaviour::HideTransition() {
    shell::GameManager::Instance()->IsShowTransition = false;
    if (tips) tips->SetActive(false);
}

void TransitionBehaviour::HideComplete() {
    // The exchange lets only the first call destroy the owner.
    if (std::exchange(animStep, Step::Hidden) != Step::Hidden) FinishHideTransition();
}

void TransitionBehaviour::Say(const std::string& voice) const {
    if (audioDub) toolkit::AudioHelper::PlayAudio(audioDub, voice);
}

void TransitionBehaviour::ShowBtnBack() { canvasBack = Instantiate("Prefabs/Loading/CanvasBack"); }

}  // namespace pomari::loading
