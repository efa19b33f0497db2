#include "lessons/panels/pause_strip.h"

#include "engine/core/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "shell/game_manager.h"

namespace pomari::lessons {
namespace {

using loading::Messenger;
using loading::MsgConst;

const Registration<PauseStrip, SceneScript> kRegistration("PauseStrip");

}  // namespace

void PauseStrip::Describe(Type<PauseStrip>& type) {
    type.Field("btnPre", &PauseStrip::btnPre)
        .Field("btnNext", &PauseStrip::btnNext)
        .Field("sPreOn", &PauseStrip::sPreOn)
        .Field("sPreOff", &PauseStrip::sPreOff)
        .Field("sNextOn", &PauseStrip::sNextOn)
        .Field("sNextOff", &PauseStrip::sNextOff)
        .Field("backPanel", &PauseStrip::backPanel)
        .Method("ClickPause", &PauseStrip::ClickPause)
        .Method("ClickContinue", &PauseStrip::ClickContinue)
        .Method("ClickPre", &PauseStrip::ClickPre)
        .Method("ClickNext", &PauseStrip::ClickNext)
        .Method("ClickReturn", &PauseStrip::ClickReturn);
}

void PauseStrip::ClickPause() {
    game_time::SetScale(0);
    Messenger<>::Broadcast(MsgConst::PauseVideo);
    backPanel->SetActive(true);
}

void PauseStrip::ClickContinue() {
    ClosePanel();
    Messenger<>::Broadcast(MsgConst::ResetVideo);
}

void PauseStrip::ClickPre() {
    ClosePanel();
    ActionPre();
}

void PauseStrip::ClickNext() {
    ClosePanel();
    ActionNext();
}

void PauseStrip::ClickReturn() {
    ClosePanel();
    Owner().Destroy();
    if (!ActionBack) return;
    shell::GameManager::Instance()->HideBtnBack();
    ActionBack();
}

void PauseStrip::SetArrows(bool canGoBack, bool canGoOn) {
    SetPreviousArrow(canGoBack);
    SetNextArrow(canGoOn);
}

void PauseStrip::SetPreviousArrow(bool isOn) {
    btnPre->Get<Image>()->sprite = isOn ? sPreOn : sPreOff;
    btnPre->Get<Button>()->interactable = isOn;
}

void PauseStrip::SetNextArrow(bool isOn) {
    btnNext->Get<Image>()->sprite = isOn ? sNextOn : sNextOff;
    btnNext->Get<Button>()->interactable = isOn;
}

void PauseStrip::ClosePanel() {
    game_time::SetScale(1);
    backPanel->SetActive(false);
}

}  // namespace pomari::lessons
