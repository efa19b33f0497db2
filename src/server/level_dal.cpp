#include "server/level_dal.h"

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "server/app_const.h"
#include "server/json_data_helper.h"
#include "server/network_service.h"

namespace pomari::server {

Routine LevelDal::GetList(int categoryId, ListCallback<LevelInfo> callback) {
    return NetworkService().CallAPI(Format("{}v1/game/list?category_id={}", AppConst::ApiHost, categoryId),
                                    JsonDataHelper::ReadInto(&JsonDataHelper::GetModelList<LevelInfo>, callback));
}

Routine LevelDal::GetResList(ListCallback<packages::LevelResInfo> callback) {
    return NetworkService().CallAPI(
        Format("{}v1/game/package?framework_ver={}&status=", AppConst::ApiHost, application::Version()),
        JsonDataHelper::ReadInto(&JsonDataHelper::GetModelList<packages::LevelResInfo>, callback));
}

Routine LevelDal::GetCacheTime(Callback<void(bool, const std::optional<CacheTimeInfo>&)> callback) {
    const auto onReply = [callback](bool ok, const std::string& text) {
        const auto result = JsonDataHelper::GetModel<CacheTimeInfo>(ok, text);
        callback(result.IsOk(), result.Data);
    };
    return NetworkService().CallAPI(AppConst::ApiHost + "v1/game/last-updated-at", Unowned{onReply});
}

}  // namespace pomari::server
