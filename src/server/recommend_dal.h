#pragma once

#include "engine/core/routine.h"
#include "packages/res_info.h"
#include "promotion/app_info.h"
#include "server/api_results.h"

namespace pomari::server {

/// The common API's requests for the trial lessons' packages and the family's apps.
class RecommendDal {
public:
    static Routine GetResList(ListCallback<packages::RecommendResInfo> callback);
    static Routine GetAppList(ListCallback<promotion::AppInfo> callback);
};

}  // namespace pomari::server
