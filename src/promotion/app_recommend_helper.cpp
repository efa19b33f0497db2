#include "promotion/app_recommend_helper.h"

#include "engine/platform/host.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "lessons/drivers/english_scene_helper.h"
#include "lessons/drivers/math_scene_helper.h"
#include "lessons/drivers/spell_scene_helper.h"
#include "loading/items/load_back_scene_ctrl.h"
#include "loading/loading_ctrl.h"
#include "promotion/app_list_service.h"

namespace pomari::promotion {

void AppRecommendHelper::Choose(AppRecommendType subject) {
    appType = subject;
    LevelId = TrialLevelId(subject);
    switch (subject) {
        case AppRecommendType::English: lessons::EnglishSceneHelper::LevelId = LevelId; break;
        case AppRecommendType::Math: lessons::MathSceneHelper::LevelId = LevelId; break;
        case AppRecommendType::Chinese: lessons::ChineseSceneHelper::LevelId = LevelId; break;
        default: lessons::SpellSceneHelper::LevelId = LevelId; break;
    }
}

void AppRecommendHelper::LoadFirstScene() {
    switch (appType) {
        case AppRecommendType::English: return lessons::EnglishSceneHelper::LoadCardScene();
        case AppRecommendType::Math: return lessons::MathSceneHelper::LoadFirstScene("1和许多");
        case AppRecommendType::Chinese: return lessons::ChineseSceneHelper::LoadFirstScene();
        default: return lessons::SpellSceneHelper::LoadFirstScene();
    }
}

void AppRecommendHelper::Complete() {
    using loading::LoadingType;
    const auto item = std::make_shared<loading::LoadBackSceneCtrl>();
    item->ClearResources = true;
    item->BackSceneName = "AppRecommend";
    switch (appType) {
        case AppRecommendType::Spell: item->LoadSceneType = LoadingType::TransitionSpell; break;
        case AppRecommendType::English: item->LoadSceneType = LoadingType::TransitionEnglish; break;
        case AppRecommendType::Math: item->LoadSceneType = LoadingType::TransitionMath; break;
        case AppRecommendType::Chinese: item->LoadSceneType = LoadingType::Transition1; break;
        default: break;
    }
    loading::LoadingCtrl::getInstance().GoLoadingOnly(item);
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
