#include "promotion/app_list_service.h"

#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "server/common_cache_time_service.h"
#include "server/recommend_dal.h"
#include "shell/game_manager.h"

namespace pomari::promotion {
namespace {

struct FamilyApp {
    const char* appId = "";
    const char* packageName = "";
};

/// In the order of `AppRecommendType`.
constexpr FamilyApp kFamily[kAppRecommendTypeCount] = {
    {"pinyin", "com.vek.pinying"},    {"english", "com.vek.app.english"}, {"shuxue", "com.vek.app.math"},
    {"shizi", "com.vek.app.chinese"}, {"pomari", "com.vek.zuv.erge"},
};

FamilyApp AppOf(AppRecommendType subject) {
    const int number = static_cast<int>(subject);
    return number >= 0 && number < kAppRecommendTypeCount ? kFamily[number] : FamilyApp();
}

}  // namespace

using packages::FileUtil;
using server::CommonCacheTimeService;
using server::JsonHelper;

AppListService::AppListService() : configPath(packages::PathHelper::GetConfigPath() + APP_LIST_CONFIG_NAME) {}

std::string AppListService::GetAppId(AppRecommendType subject) { return AppOf(subject).appId; }

void AppListService::RequestList() {
    const auto& stamps = CommonCacheTimeService::getInstance().CacheTime();
    if (!GetList().empty() && stamps.LocalAppList != 0 && stamps.LocalAppList >= stamps.AppList) return;
    shell::GameManager::EnsureExists().StartRoutine(server::RecommendDal::GetAppList({this, &AppListService::OnList}));
}

void AppListService::OnList(bool ok, const std::string& /*message*/, const std::vector<AppInfo>& list) {
    if (!ok || !SetList(list)) return;
    CommonCacheTimeService& stamps = CommonCacheTimeService::getInstance();
    stamps.CacheTime().LocalAppList = stamps.CacheTime().AppList;
    stamps.SaveConfig();
}

const std::vector<AppInfo>& AppListService::GetList() {
    static const std::vector<AppInfo> kNone;
    if (!appList || appList->empty()) {
        if (auto saved = JsonHelper::getArray<AppInfo>(FileUtil::LoadFile(configPath))) appList = std::move(saved);
    }
    return appList ? *appList : kNone;
}

bool AppListService::SetList(std::vector<AppInfo> list) {
    appList = std::move(list);
    return SaveConfig();
}

bool AppListService::SaveConfig() const {
    return appList && FileUtil::WriteToFile(JsonHelper::ToJson(*appList), configPath);
}

std::optional<AppInfo> AppListService::GetInfo(AppRecommendType subject) {
    for (const AppInfo& app : GetList()) {
        if (app.AppId == AppOf(subject).appId) return app;
    }
    return std::nullopt;
}

std::string AppListService::GetBundleId(AppRecommendType subject) {
    const auto app = GetInfo(subject);
    return app && !app->PackageName.empty() ? app->PackageName : AppOf(subject).packageName;
}

std::string AppListService::GetAppUrl(AppRecommendType subject) {
    const AppInfo app = GetInfo(subject).value_or(AppInfo());
    if (Host::Current()) return app.DownloadUrlAndroid;
    if (!app.DownloadUrlIos.empty()) return app.DownloadUrlIos;
    return application::Setting(std::string("StoreUrl_") + AppOf(subject).appId);
}

}  // namespace pomari::promotion
