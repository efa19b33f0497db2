#include "promotion/app_recommend_helper.h"

#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "promotion/app_list_service.h"

namespace pomari::promotion {

void AppRecommendHelper::Choose(AppRecommendType subject) {
    appType = subject;
    LevelId = TrialLevelId(subject);
}

void AppRecommendHelper::LoadFirstScene() {
    log::Error("There is no lesson driver for subject {}", static_cast<int>(appType));
}

void AppRecommendHelper::InitAppInstallStatus() {
    using enum AppRecommendType;
    for (const AppRecommendType subject : {Chinese, Spell, English, Math, Velmora}) {
        InitAppInstallStatus(subject, "GameManager");
    }
}

void AppRecommendHelper::InitAppInstallStatus(AppRecommendType subject, const std::string& receiverName) {
    if (const auto host = Host::Current()) {
        host->Call("IsAppInstalled", {receiverName, AppListService::getInstance().GetBundleId(subject),
                                      std::to_string(static_cast<int>(subject))});
    }
}

void AppRecommendHelper::GoToApp(AppRecommendType subject) {
    AppListService& apps = AppListService::getInstance();
    if (const auto host = Host::Current())
        host->Call("GoToScore", {apps.GetBundleId(subject), apps.GetAppUrl(subject)});
}

bool AppRecommendHelper::IsRobotNeedMoreApp() {
    const auto host = Host::Current();
    return !host || host->Call("isRobotNeedMoreApp", {}) == "true";
}

}  // namespace pomari::promotion
