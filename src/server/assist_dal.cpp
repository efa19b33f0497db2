/*
 * Puts together the small requests for statistics, error reports and version checks. Each one that
 * asks the server builds its URL and hands it to a temporary `NetworkService`; the caller has to
 * start the routine that comes back. What happens to the reply differs: it is stored, logged,
 * ignored, or passed to the caller's callback.
 */
#include "server/assist_dal.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "server/app_const.h"
#include "server/json_data_helper.h"
#include "server/membership.h"
#include "server/network_service.h"
#include "shell/application_util.h"
#include "shell/user_default_key.h"

namespace pomari::server {

using shell::ApplicationUtil;

Routine AssistDal::GetIsChinaClient() {
    return NetworkService().CallAPI(AppConst::ApiHost + "v1/server/china-client", [](bool ok, const std::string& text) {
        const auto result = JsonDataHelper::GetIntValue(ok, text);
        // A failed transfer or an unusable reply gives a code other than 0, and the value stored
        // earlier then stays.
        if (result.IsOk()) Preferences::SetInt(shell::UserDefaultKey::IsChinaClient, result.Data);
    });
}

Routine AssistDal::AccessList(int categoryId) {
    // The empty callback means that nobody learns how the request ended.
    return NetworkService().CallAPI(Format("{}v1/stats/access?category_id={}", AppConst::ApiHost, categoryId), {});
}

Routine AssistDal::AddException(const std::string& title, const std::string& content, Callback<void(bool)> callback) {
    HttpForm form;
    form.AddField("user_id", std::to_string(Membership::Instance().UserId()));
    form.AddField("title", title);
    form.AddField("content", content);
    form.AddField("platform", ApplicationUtil::GetPlatform());
    form.AddField("device", Format("{} {} 设备型号：{} 内存：{}", NetworkService::DeviceKind(),
                                   device::OperatingSystem(), device::Model(), device::MemoryMegabytes()));
    form.AddField("version", application::Version());
    // The lambda holds its own copy of the callback, since it runs after this function has
    // returned. It passes on the success flag and drops the text.
    return NetworkService().PostAPI(AppConst::ApiHost + "v1/app-exception/create", form,
                                    Unowned{[callback](bool ok, const std::string&) { callback(ok); }});
}

Routine AssistDal::AppListClickStats(int appId) {
    const std::string url =
        Format("{}v1/stats/app-click?channel_id={}&platform={}&source={}&app_id={}", AppConst::ApiEnglishHost,
               ApplicationUtil::GetChannelId(), ApplicationUtil::GetPlatform(), AppConst::AppId, appId);
    return NetworkService().CallAPI(url, [](bool, const std::string& text) { log::Info("text = {}", text); });
}

Routine AssistDal::StatActiveUser() {
    return NetworkService().CallAPI(
        Format("{}v1/stats/active-user?user_id={}", AppConst::ApiHost, Membership::Instance().UserId()), {});
}

Routine AssistDal::GetVersion(ModelCallback<VersionInfo> callback) {
    // `GetModel` parses the reply into a `VersionInfo`, and the callback receives it as an
    // optional that is empty after a failure.
    return NetworkService().CallAPI(AppConst::ApiHost + "v1/app-update",
                                    JsonDataHelper::ReadInto(&JsonDataHelper::GetModel<VersionInfo>, callback));
}

// The `co_return` makes this a coroutine, so callers get a routine they can start like the others;
// it ends at once.
Routine AssistDal::GetSetting() { co_return; }

}  // namespace pomari::server
