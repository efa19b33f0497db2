/*
 * Builds the requests that fetch and upload the current user's progress, putting the user's id
 * into the address when the method is called. A fetched reply is parsed into a ProgressReply and
 * handed to the callback in pieces.
 */
#include "server/study_dal.h"

#include "engine/core/format.h"
#include "server/app_const.h"
#include "server/json_data_helper.h"
#include "server/membership.h"
#include "server/network_service.h"

namespace pomari::server {
namespace {

struct ProgressReply : ApiResultInfo {
    std::vector<StudyProgressInfo> list;
    // Sent beside the list; ProgressService compares it with the present user before merging.
    int userId = 0;
};

void ReadProgress(ProgressReply& reply, const Json& data) {
    const Json& levels = JsonDataConverter::GetValue(data, "data");
    // Without an array the reply is marked failed. Passed on as an empty list, it would make
    // CompareCloudProgress queue every local level for upload.
    if (!JsonDataConverter::IsArray(levels)) {
        reply.Code = ApiResultInfo::kFailed;
        return;
    }
    reply.list = JsonDataConverter::ToModelList<StudyProgressInfo>(levels);
    reply.userId = JsonDataConverter::GetInt(data, "user_id");
}

}  // namespace

Routine StudyDal::GetStudyProgress(ProgressCallback callback) {
    const auto onReply = [callback](bool ok, const std::string& text) {
        const auto reply = JsonDataHelper::GetSingleValue<ProgressReply>(ok, text, &ReadProgress);
        callback(reply.IsOk(), reply.ErrMsg, reply.list, reply.userId);
    };
    return NetworkService().CallAPI(
        Format("{}v1/game/progress?user_id={}", AppConst::ApiHost, Membership::Instance().UserId()), Unowned{onReply});
}

Routine StudyDal::UpdateProgress(const std::string& game_ids) {
    return NetworkService().CallAPI(Format("{}v1/game/save-progress?user_id={}&game_ids={}", AppConst::ApiHost,
                                           Membership::Instance().UserId(), game_ids),
                                    {});
}

}  // namespace pomari::server
