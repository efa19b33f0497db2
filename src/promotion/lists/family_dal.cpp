/*
 * Builds the requests for the two family lists, which share a path but go to different hosts. Each
 * returns a routine for the caller to run, and its raw reply is parsed into records before the
 * callback sees it.
 */
#include "promotion/lists/family_dal.h"

#include "engine/core/log.h"
#include "server/app_const.h"
#include "server/json_data_helper.h"
#include "server/network_service.h"

namespace pomari::promotion {
namespace {

constexpr const char* kEndpoint = "v1/app-family/list";

using server::AppConst;
using server::JsonDataHelper;
using server::NetworkService;

}  // namespace

Routine MoreDal::GetResList(server::ListCallback<MoreInfo> callback) {
    // Turns the typed callback into one that takes the raw text, so the reply can be logged before
    // it is parsed.
    const server::ReplyCallback read = JsonDataHelper::ReadInto(&JsonDataHelper::GetModelList<MoreInfo>, callback);
    const auto logAndRead = [read](bool ok, const std::string& text) {
        log::Info("text~~~>>> {}", text);
        read(ok, text);
    };
    return NetworkService().CallAPI(AppConst::ApiHost + kEndpoint, Unowned{logAndRead});
}

Routine AppListDal::GetList(server::ListCallback<AppListInfo> callback) {
    return NetworkService().CallAPI(AppConst::ApiEnglishHost + kEndpoint,
                                    JsonDataHelper::ReadInto(&JsonDataHelper::GetModelList<AppListInfo>, callback));
}

}  // namespace pomari::promotion
