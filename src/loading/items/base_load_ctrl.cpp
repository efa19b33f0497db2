#include "loading/items/base_load_ctrl.h"

#include "engine/core/log.h"
#include "loading/loading_ctrl.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "server/app_const.h"
#include "shell/game_manager.h"

namespace pomari::loading {

using shell::GameManager;

BaseLoadCtrl::BaseLoadCtrl() { log::Info("BaseLoadCtrl"); }

void BaseLoadCtrl::Cancel() {
    routines::StopAllOf(*this);
    mAsyncOperation.Cancel();
}

RoutineOf<bool> BaseLoadCtrl::OpenScene(std::string name) {
    mAsyncOperation = Scene::LoadAsync(std::move(name));
    const bool isOpen = co_await SceneLoad(mAsyncOperation);
    if (!isOpen) ShowFailure(kSceneFailed);
    co_return isOpen;
}

void BaseLoadCtrl::ShowBackButton() const {
    // A custom action that fails must not leave the load unfinished.
    Guard([this] { GameManager::Instance()->ShowBtnBack(ActionBack, ActionReset, NoAlertMsg, ActionBackCustom); });
}

void BaseLoadCtrl::ShowFailure(const std::string& msg) {
    const Action goBack = [] { LoadingCtrl::getInstance().GoBack(); };
    if (msg == server::AppConst::NoNetworkAlertMsg) {
        GameManager::Instance()->ShowNetworkAlert(msg, {}, goBack);
    } else if (!msg.empty()) {
        GameManager::Instance()->ShowMsg(msg, goBack, TextAlign::MiddleLeft);
    }
}

void BaseLoadCtrl::AnnounceScene() {
    Guard([] { Messenger<>::Broadcast(MsgConst::LoadAllResourceComplete); });
}

}  // namespace pomari::loading
