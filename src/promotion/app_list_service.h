#pragma once

#include <map>

#include "engine/core/singleton.h"
#include "promotion/app_recommend_type.h"

namespace pomari::promotion {

/// Knows which of the family's apps are installed.
class AppListService : public Singleton<AppListService> {
public:
    void SetAppInstall(AppRecommendType subject, bool installed) { dicAppInstallStatus[subject] = installed; }
    bool CheckAppInstall(AppRecommendType subject) const {
        return dicAppInstallStatus.contains(subject) && dicAppInstallStatus.at(subject);
    }

private:
    std::map<AppRecommendType, bool> dicAppInstallStatus;
};

}  // namespace pomari::promotion
