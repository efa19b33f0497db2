#pragma once

#include "engine/core/routine.h"
#include "promotion/lists/family_records.h"
#include "server/api_results.h"

namespace pomari::promotion {

/// The main API's request for the family's apps.
class MoreDal {
public:
    static Routine GetResList(server::ListCallback<MoreInfo> callback);
};

/// The English API's request for the showcase.
class AppListDal {
public:
    static Routine GetList(server::ListCallback<AppListInfo> callback);
};

}  // namespace pomari::promotion
