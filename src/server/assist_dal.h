#pragma once

#include "engine/core/routine.h"
#include "server/api_results.h"
#include "server/records/version_info.h"

namespace pomari::server {

/// The requests for statistics, error reports and other small matters. None is tried again.
class AssistDal {
public:
    /// Stores the answer in the preferences.
    static Routine GetIsChinaClient();
    static Routine AccessList(int categoryId);
    /// The callback tells whether the report got through.
    static Routine AddException(const std::string& title, const std::string& content, Callback<void(bool ok)> callback);
    static Routine AppListClickStats(int appId);
    static Routine StatActiveUser();
    static Routine GetVersion(ModelCallback<VersionInfo> callback);
    /// Sends nothing.
    static Routine GetSetting();
};

}  // namespace pomari::server
