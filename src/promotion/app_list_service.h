#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/singleton.h"
#include "promotion/app_info.h"
#include "promotion/app_recommend_type.h"

namespace pomari::promotion {

/// The list of the family's apps, in memory and in "Config/", and which of them are installed.
class AppListService : public Singleton<AppListService> {
public:
    static constexpr const char* APP_LIST_CONFIG_NAME = "AppList.txt";

    AppListService();

    /// What the list calls the subject's app; empty for an unknown subject.
    static std::string GetAppId(AppRecommendType subject);

    /// Fetches the list unless the copy is fresh. A failure changes nothing.
    void RequestList();
    /// Empty when there is no list, or only a damaged one.
    const std::vector<AppInfo>& GetList();
    /// These tell whether the list was saved.
    bool SetList(std::vector<AppInfo> list);
    bool SaveConfig() const;

    std::optional<AppInfo> GetInfo(AppRecommendType subject);
    /// The package name: the list's, or else the one that the app is known by.
    std::string GetBundleId(AppRecommendType subject);
    /// Where to get the app. Without a host it is the store page, by default the setting "StoreUrl_" + its app id.
    std::string GetAppUrl(AppRecommendType subject);

    void SetAppInstall(AppRecommendType subject, bool installed) { dicAppInstallStatus[subject] = installed; }
    bool CheckAppInstall(AppRecommendType subject) const {
        return dicAppInstallStatus.contains(subject) && dicAppInstallStatus.at(subject);
    }

private:
    void OnList(bool ok, const std::string& message, const std::vector<AppInfo>& list);

    std::string configPath;
    std::optional<std::vector<AppInfo>> appList;
    std::map<AppRecommendType, bool> dicAppInstallStatus;
};

}  // namespace pomari::promotion
