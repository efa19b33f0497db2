/*
 * Requests the home page's data from the main API and turns the JSON reply into one record.
 * GetMainData builds the address and starts the call; its reply handler has JsonDataHelper parse
 * the text, with ReadHomePage filling in the three lists, and hands the outcome to the caller's
 * callback.
 */
#include "server/video_dal.h"

#include "engine/core/log.h"
#include "server/app_const.h"
#include "server/json_data_helper.h"
#include "server/network_service.h"

namespace pomari::server {

void VideoDal::ReadHomePage(ApiValueInfo<MainInfo>& result, const Json& data) {
    using Read = JsonDataConverter;
    result.Data.setDataInfo(Read::ToModelList<MainDataInfo>(Read::GetValue(data, "data")),
                            Read::ToModelList<MainRecommendInfo>(Read::GetValue(data, "recommend")),
                            Read::ToModelList<MainPositionInfo>(Read::GetValue(data, "position")));
}

Routine VideoDal::GetMainData(DataCallback<MainInfo> callback) {
    const auto onReply = [callback](bool ok, const std::string& text) {
        const auto result = JsonDataHelper::GetSingleValue<ApiValueInfo<MainInfo>>(ok, text, &ReadHomePage);
        if (ok) log::Info("errCode~>{}", result.Code);
        // The callback runs after a failed call too. Its first argument is the parsed result's own
        // verdict, not the bare `ok` of the call.
        callback(result.IsOk(), result.ErrMsg, result.Data);
        if (ok) log::Info("text->{}", text);
    };
    const std::string url = Format("{}app/index/index?app_id={}", AppConst::ApiHost, AppConst::ApplicationId);
    log::Info("GetMainData~>{}", url);
    return NetworkService().CallAPI(url, Unowned{onReply});
}

}  // namespace pomari::server
