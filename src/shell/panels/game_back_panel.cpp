/*
 * Offers three ways out of a paused lesson, each of which first goes through Close so that game
 * time runs again before anything else happens.
 */
#include "shell/panels/game_back_panel.h"

#include "engine/core/game_time.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "shell/game_manager.h"
#include "toolkit/audio_helper.h"

namespace pomari::shell {
namespace {

const Registration<GameBackPanel, SceneScript> kRegistration("GameBackPanel");

}  // namespace

void GameBackPanel::Describe(Type<GameBackPanel>& type) {
    type.Field("audioDub", &GameBackPanel::audioDub)
        .Method("ClickReturn", &GameBackPanel::ClickReturn)
        .Method("ClickReset", &GameBackPanel::ClickReset)
        .Method("ClickContinue", &GameBackPanel::ClickContinue);
}

void GameBackPanel::OnStart() { toolkit::AudioHelper::PlayAudio(audioDub, "Common/return"); }

void GameBackPanel::ClickReturn() {
    Close();
    // Without an action there is nowhere to go, so the lesson simply goes on and keeps its back
    // button.
    if (!ActionBack) return;
    GameManager::Instance()->HideBtnBack();
    ActionBack();
}

void GameBackPanel::ClickReset() {
    Close();
    // Needs no test, because GameBackBehaviour::Pause is reached only when a reset action is set.
    ActionReset();
}

void GameBackPanel::ClickContinue() {
    Close();
    loading::Messenger<>::Broadcast(loading::MsgConst::ResetVideo);
}

void GameBackPanel::Close() {
    game_time::SetScale(1);
    Owner().Destroy();
}

}  // namespace pomari::shell
