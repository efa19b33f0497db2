/*
 * Runs the trial, buy, download and share buttons of a detail page. The trial, purchase and share
 * go by the choice held in `AppRecommendHelper`, while the download button and its picture go by
 * the script's own `appRecommendType`. A trial passes through up to three stages: fetch the
 * catalogue if it has no record of the level, download the package if it is not ready, then load
 * the first scene.
 */
#include "promotion/trial/app_recommend_button_click.h"

#include "engine/assets/asset_source.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "packages/recommend_res_service.h"
#include "promotion/app_list_service.h"
#include "promotion/app_recommend_helper.h"
#include "promotion/share.h"
#include "promotion/trial/app_level_download.h"
#include "server/recommend_dal.h"
#include "shell/application_util.h"
#include "shell/game_manager.h"

namespace pomari::promotion {
namespace {

using packages::RecommendResService;
using shell::ApplicationUtil;
using shell::GameManager;

const Registration<AppRecommendButtonClick, SceneScript> kRegistration("AppRecommendButtonClick");

constexpr const char* kOpenAppSprite = "Sprites/20004";
constexpr const char* kDownloadAppSprite = "Sprites/20002";
/// How far the download overlay reaches beyond each edge of the canvas.
constexpr float kOverhang = 10;

void OnCatalogue(bool ok, const std::string& /*message*/, const std::vector<packages::RecommendResInfo>& list) {
    // Hidden before the outcome is looked at, so that a failed request does not leave the loading
    // notice up.
    GameManager::Instance()->HideLoading();
    if (!ok) return GameManager::Instance()->ShowMsg("获取资源信息失败");
    RecommendResService::getInstance().AcceptList(list);
}

/// Tells the user when the app's record is missing.
auto ChosenApp() {
    const auto app = AppListService::getInstance().GetInfo(AppRecommendHelper::appType);
    if (!app) GameManager::Instance()->ShowMsg("未找到此应用的信息");
    return app;
}

// The reply only fills the catalogue and does not resume the trial, so the user has to tap the
// button again.
void RequestCatalogue() {
    GameManager::Instance()->ShowLoading("未获取到资源信息,正在重新加载资源...");
    // Both the routine and the handler are independent of the button script: the routine runs on
    // the `GameManager`, and the handler is a free function.
    GameManager::Instance()->StartRoutine(server::RecommendDal::GetResList(&OnCatalogue));
}

}  // namespace

void AppRecommendButtonClick::Describe(Type<AppRecommendButtonClick>& type) {
    type.Field("SrartImg", &AppRecommendButtonClick::SrartImg)
        .Field("appRecommendType", &AppRecommendButtonClick::appRecommendType)
        .Method("ClickExperience", &AppRecommendButtonClick::ClickExperience)
        .Method("ClickBuy", &AppRecommendButtonClick::ClickBuy)
        .Method("ClickDownload", &AppRecommendButtonClick::ClickDownload)
        .Method("ClickShare", &AppRecommendButtonClick::ClickShare);
}

void AppRecommendButtonClick::OnStart() {
    // Checked once at the start, so the picture does not follow an installation made while the
    // page stays open.
    const bool isInstalled = AppListService::getInstance().CheckAppInstall(appRecommendType);
    SrartImg->sprite = resources::Load<Sprite>(isInstalled ? kOpenAppSprite : kDownloadAppSprite);
}

void AppRecommendButtonClick::ClickExperience() {
    log::Info("ClickExperience");
    const auto record = RecommendResService::getInstance().GetResInfo(AppRecommendHelper::LevelId);
    if (!record) return RequestCatalogue();
    if (AppLevelDownload::IsReady(*record)) return AppRecommendHelper::LoadFirstScene();

    const auto overlay = Instantiate("Prefabs/AppLevelDownload", SceneObject::Find("Canvas"));
    overlay->Stretch();
    // On a stretched element the size delta is added to the parent's size and covers both sides,
    // so 2 * 10 = 20 gives 10 beyond each edge.
    overlay->Layout().sizeDelta = Vec2(2 * kOverhang);
}

void AppRecommendButtonClick::ClickBuy() {
    log::Info("ClickBuy");
    const auto app = ChosenApp();
    const auto host = Host::Current();
    // A missing app has already been reported by `ChosenApp`; a missing host ends the tap without
    // a message.
    if (!app || !host) return;

    // The host answers in text, and anything but exactly "true" counts as not installed.
    const bool hasWeChat = host->Call("IsInstalled", {"Wechat"}) == "true";
    log::Info("checkWeixinInstall >>>{}", hasWeChat);
    if (app->EnableMina && hasWeChat) {
        host->Call("WXLaunchMiniProgram", {app->MinaId, app->MinaPath});
        return;
    }
    // The address and the return scene travel in statics, so they are set before the load.
    // Clearing `linkType` keeps a value from an earlier visit out of this one.
    ApplicationUtil::linkType.clear();
    ApplicationUtil::webviewUrl = app->WebUrl;
    ApplicationUtil::GoBackForWeb = "AppRecommendDetails";
    Scene::Load("GiftScene");
}

void AppRecommendButtonClick::ClickDownload() { AppRecommendHelper::GoToApp(appRecommendType); }

void AppRecommendButtonClick::ClickShare() {
    if (const auto app = ChosenApp()) {
        Get<Share>()->ShowShareUrlUI(Owner(), app->WebUrl, "推荐一个学习应用", "和孩子一起边玩边学吧", app->Thumb);
    }
}

}  // namespace pomari::promotion
