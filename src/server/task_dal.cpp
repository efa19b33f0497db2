/*
 * Reports a finished game task for the signed-in user and tells the callback whether the server's
 * answer was exactly 1.
 */
#include "server/task_dal.h"

#include "engine/core/format.h"
#include "server/app_const.h"
#include "server/json_data_helper.h"
#include "server/membership.h"
#include "server/network_service.h"

namespace pomari::server {

Routine TaskDal::CompleteTask(Callback<void(bool)> callback) {
    // Read once, so the id checked against 0 is also the one that is sent.
    const int userId = Membership::Instance().UserId();
    if (userId == 0) co_return;
    const auto onReply = [callback](bool ok, const std::string& text) {
        callback(JsonDataHelper::GetIntValue(ok, text).Data == 1);
    };
    co_await NetworkService().CallAPI(Format("{}v1/task/finish?type=game&user_id={}", AppConst::ApiHost, userId),
                                      Unowned{onReply});
}

}  // namespace pomari::server
