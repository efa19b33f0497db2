/*
 * Builds the two list requests to the common API. Each hands CallAPI an address and a reader that
 * pairs GetModelList for its own record type with the caller's callback, so the methods differ
 * only in path and type.
 */
#include "server/recommend_dal.h"

#include "server/app_const.h"
#include "server/common_network.h"
#include "server/json_data_helper.h"

namespace pomari::server {

Routine RecommendDal::GetResList(ListCallback<packages::RecommendResInfo> callback) {
    return CommonNetwork().CallAPI(
        AppConst::CommonHost + "v1/res/package",
        JsonDataHelper::ReadInto(&JsonDataHelper::GetModelList<packages::RecommendResInfo>, callback));
}

Routine RecommendDal::GetAppList(ListCallback<promotion::AppInfo> callback) {
    return CommonNetwork().CallAPI(
        AppConst::CommonHost + "v1/app/list",
        JsonDataHelper::ReadInto(&JsonDataHelper::GetModelList<promotion::AppInfo>, callback));
}

}  // namespace pomari::server
