/*
 * Asks the common API for its stamps and reduces the reply to an optional record.
 */
#include "server/common_dal.h"

#include "engine/core/log.h"
#include "server/app_const.h"
#include "server/common_network.h"
#include "server/json_data_helper.h"

namespace pomari::server {

Routine CommonDal::GetCacheTime(Callback<void(const std::optional<CommonCacheTimeInfo>&)> callback) {
    const auto onReply = [callback](bool ok, const std::string& text) {
        log::Info("text={}", text);
        // Passing `ok` to the parser folds failed transfers and unusable replies into the same
        // empty optional.
        callback(JsonDataHelper::GetModel<CommonCacheTimeInfo>(ok, text).Data);
    };
    return CommonNetwork().CallAPI(AppConst::CommonHost + "v1/res/last-updated-at", Unowned{onReply});
}

}  // namespace pomari::server
