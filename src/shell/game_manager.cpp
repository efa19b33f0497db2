/*
 * Keeps one object alive across scenes that owns the shared panels, the back button and the
 * transitions. Callers reach it through Instance or EnsureExists; OnCreate collects the panels
 * from its children, and the Show and Hide methods pass their arguments on to them. OnStart begins
 * the requests for cache times and the app list. BackIsInstallation works the other way round: it
 * takes in an answer as text and records it in AppListService.
 */
#include "shell/game_manager.h"

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "loading/transitions/transition_behaviour.h"
#include "packages/path_helper.h"
#include "promotion/app_list_service.h"
#include "promotion/app_recommend_helper.h"
#include "server/cache_time_service.h"
#include "server/common_cache_time_service.h"
#include "shell/application_util.h"
#include "shell/exception_behaviour.h"
#include "shell/panels/game_back_behaviour.h"
#include "shell/panels/loading_behaviour.h"
#include "shell/panels/message_box_behaviour.h"
#include "shell/panels/network_alert_behaviour.h"
#include "shell/panels/parentalgate_ui.h"
#include "shell/panels/progress_ui.h"
#include "shell/user_default_key.h"

namespace pomari::shell {
namespace {

const Registration<GameManager, SceneScript> kRegistration("GameManager");

// Instance finds the manager by this name, so an object placed in a scene must carry it too.
constexpr const char* kName = "GameManager";
constexpr const char* kAlertName = "NetworkAlert";

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Method("BackIsInstallation", &GameManager::BackIsInstallation);
}

Handle<GameManager> GameManager::Instance() {
    // Searches only while no manager is known. The result is empty when there is none, so callers
    // that cannot rule this out should use EnsureExists.
    if (!_instance) {
        if (const auto object = SceneObject::Find(kName)) _instance = object->Get<GameManager>();
    }
    return _instance;
}

GameManager& GameManager::EnsureExists() {
    // The new object must get kName, because the next line finds it by that name.
    if (!Instance()) Instantiate("Prefabs/GameManager", nullptr, kName);
    return *Instance();
}

void GameManager::DestoryInstance() {
    // Destroys only a manager that Instance has already found. The handle is emptied first, so
    // that it no longer points at the object being destroyed.
    if (_instance) std::exchange(_instance, nullptr)->Owner().Destroy();
}

void GameManager::OnCreate() {
    // Without this, the next scene load would take the manager and its panels away.
    Owner().KeepAcrossScenes();
    Get<Canvas>()->SetScaleFactor(ApplicationUtil::GetScaleFactor());
    // Added in code and not in the template, so IsQuitWhenException starts as false.
    exceptionBehaviour = Owner().Add<ExceptionBehaviour>();
    // The panels must work even when the folders cannot be made.
    Guard(&packages::PathHelper::InitPath);

    // The names must match the template's children. The methods below use these handles without
    // checking them, so renaming a child means changing it here as well.
    messageBoxBehaviour = Child("PanelMessage")->Get<MessageBoxBehaviour>();
    loadingBehaviour = Child("PanelLoading")->Get<LoadingBehaviour>();
    gameBackBehaviour = Child("btnGameBack")->Get<GameBackBehaviour>();
    parentalgateUI = Child("ParentalgateUI")->Get<ParentalgateUI>();
    progressUI = Child("PanelProgress")->Get<ProgressUI>();
}

void GameManager::OnStart() {
    // The scene's event system, if there is one, is kept along with the panels.
    if (const auto events = SceneObject::Find("EventSystem")) events->KeepAcrossScenes();
    // Written only while it is empty, so later starts keep the date of the first one.
    if (Preferences::GetString(UserDefaultKey::FirstInstallTime).empty()) {
        Preferences::SetString(UserDefaultKey::FirstInstallTime, calendar::Now().DateText());
    }
    // These requests run once for each manager, not for each scene, because the manager is kept.
    // One that is created after DestoryInstance sends them again.
    server::CacheTimeService::getInstance().RequestCacheTime();
    server::CommonCacheTimeService::getInstance().RequestCacheTime();
    promotion::AppListService::getInstance().RequestList();
    promotion::AppRecommendHelper::InitAppInstallStatus();
}

void GameManager::ShowMsg(const std::string& msg, Action actionCancel, TextAlign textAlign,
                          const std::string& cancelTitle, const std::string& title) {
    // An empty message is dropped: `actionCancel` is not called, and a box that is already open
    // stays as it is.
    if (msg.empty()) {
        log::Info("ShowMsg(string msg):msg is empty");
        return;
    }
    messageBoxBehaviour->ShowMsgBox(msg, std::move(actionCancel), textAlign, cancelTitle, title);
}

void GameManager::ShowConfirmBox(const std::string& msg, Action actionConfirm, Action actionCancel, TextAlign textAlign,
                                 const std::string& leftButtonTitle, const std::string& rightButtonTitle,
                                 const std::string& title) {
    messageBoxBehaviour->ShowConfirmBox(msg, std::move(actionConfirm), std::move(actionCancel), textAlign,
                                        leftButtonTitle, rightButtonTitle, title);
}

void GameManager::HideMsgBox() { messageBoxBehaviour->HideMsgBox(); }

void GameManager::ShowNetworkAlert(const std::string& msg, const std::string& alertSettingKey, Action actionConfirm,
                                   const std::string& audio, TextAlign textAlign, const std::string& confirmTitle,
                                   const std::string& title) {
    // Only one alert exists at a time. While it is there, a further request is dropped together
    // with its `actionConfirm`. The check relies on the name given to the new object below.
    if (SceneObject::Find(kAlertName)) return;
    const auto alert = Instantiate("Prefabs/Common/NetworkAlert", Owner(), kAlertName);
    alert->Stretch();
    alert->Get<NetworkAlertBehaviour>()->ShowAlert(msg, alertSettingKey, std::move(actionConfirm), audio, textAlign,
                                                   confirmTitle, title);
}

void GameManager::ShowLoading(const std::string& msg) { loadingBehaviour->ShowLoading(msg); }

void GameManager::HideLoading() { loadingBehaviour->HideLoading(); }

void GameManager::ShowProgress(const std::string& title, const std::string& msg, bool isloading) {
    progressUI->ShowPanel(title, msg, isloading);
}

void GameManager::UpdateProgress(float progress) { progressUI->UpdateProgress(progress); }

void GameManager::CloseProgress() { progressUI->CloseProgress(); }

void GameManager::ShowParentalgate(Action correctAction, Action cancelAction, const std::string& msg) {
    parentalgateUI->ShowParentalgate(std::move(correctAction), std::move(cancelAction), msg);
}

void GameManager::ShowBtnBack(bool noAlertMsg) { gameBackBehaviour->ShowBtnBack(noAlertMsg); }

void GameManager::ShowBtnBack(Action actionBack, Action actionReset, bool noAlertMsg, ObjectAction actionCustom) {
    gameBackBehaviour->ShowBtnBack(std::move(actionBack), std::move(actionReset), noAlertMsg, std::move(actionCustom));
}

void GameManager::SetBtnBackCustom(ObjectAction actionCustom) { gameBackBehaviour->SetBtnBackCustom(actionCustom); }

void GameManager::HideBtnBack() { gameBackBehaviour->HideBtnBack(); }

void GameManager::HideBtnBackNoStatus() { gameBackBehaviour->HideBtnBackNoStatus(); }

bool GameManager::GetIsShowStatus() const { return gameBackBehaviour->GetIsShowStatus(); }

void GameManager::ShowTransition(bool /*autoTranstion*/, loading::LoadingType loadingType) {
    // A transition that is not closing yet is reused, even if another `loadingType` is asked for:
    // one already shown is told to finish showing, and no second one is created. One that is
    // closing does not block a new one, which then takes over the handle.
    if (transitionBehaviour && !transitionBehaviour->IsClosing()) {
        if (transitionBehaviour->IsShow) transitionBehaviour->FinishShowTransition();
        return;
    }
    // The type's text serves as both template name and object name, so a new LoadingType needs a
    // template of the same name in Prefabs/Loading.
    const std::string name = ToString(loadingType);
    const auto transition = Instantiate("Prefabs/Loading/" + name, Owner(), name);
    // Without a template nothing is shown, and the handle keeps its former value.
    if (!transition) return;
    transition->SetSiblingIndex(1);
    transition->SetLocalScale(Vec3(1));
    transition->SetLocalPosition(Vec3(0));
    transitionBehaviour = transition->Get<loading::TransitionBehaviour>();
}

void GameManager::HideTransition() {
    // The handle is not emptied here; ShowTransition recognises a closing transition by IsClosing.
    if (transitionBehaviour) transitionBehaviour->Close();
}

bool GameManager::HavePopupCanvas() const {
    // The network alert, the back button and the transitions do not count as popups here.
    return messageBoxBehaviour->IsShowMsgBox() || loadingBehaviour->IsShowLoading() ||
           parentalgateUI->IsShowParentalgate() || progressUI->IsShowProgress();
}

void GameManager::BackIsInstallation(const std::string& isInstallation) {
    // Expects a flag and a subject number joined by '&': "1&0" marks subject 0 as installed, "0&0"
    // as not installed. In a text without '&', front and back are the same part, so the size check
    // is needed to reject it.
    const std::vector<std::string> parts = Split(isInstallation, '&');
    const auto flag = ParseInt(parts.front()), subject = ParseInt(parts.back());
    if (parts.size() != 2 || !flag || !subject || *subject < 0 || *subject >= promotion::kAppRecommendTypeCount) {
        log::Warning("BackIsInstallation ignores the answer \"{}\"", isInstallation);
        return;
    }
    // The range check above has to come before this cast, so that only numbers below
    // kAppRecommendTypeCount become a type. A flag other than 1 means not installed.
    promotion::AppListService::getInstance().SetAppInstall(static_cast<promotion::AppRecommendType>(*subject),
                                                           *flag == 1);
}

}  // namespace pomari::shell
