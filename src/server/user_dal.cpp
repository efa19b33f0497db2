/*
 * Builds the two steps of signing in by phone: GetCaptcha asks for a code, and MobileLogin posts
 * it with the same number. The login form also carries what AddUserData knows of the place and
 * device, followed by the channel and platform.
 */
#include "server/user_dal.h"

#include "engine/core/format.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "server/app_const.h"
#include "server/json_data_helper.h"
#include "server/network_service.h"
#include "shell/application_util.h"
#include "shell/user_default_key.h"

namespace pomari::server {
namespace {

constexpr const char* kLaunchTimeKey = "kUserDefault_LaunchTime";

}  // namespace

using shell::ApplicationUtil;
using shell::UserDefaultKey;

Routine UserDal::GetCaptcha(const std::string& mobile, DataCallback<bool> callback) {
    // Here the number is part of the address and needs escaping; an unescaped "+" may be read as a
    // space in a query. MobileLogin puts it in the form instead.
    return NetworkService().CallAPI(AppConst::ApiHost + "v1/user/send-captcha?mobile=" + url::Escape(mobile),
                                    JsonDataHelper::ReadInto(&JsonDataHelper::GetBoolValue, callback));
}

Routine UserDal::MobileLogin(const std::string& mobile, const std::string& captcha, ModelCallback<UserInfo> callback) {
    HttpForm form;
    AddUserData(form);
    form.AddField("mobile", mobile);
    form.AddField("captcha", captcha);
    form.AddField("channel_id", std::to_string(ApplicationUtil::GetChannelId()));
    form.AddField("platform", ApplicationUtil::GetPlatform());
    form.AddField("device_id", ApplicationUtil::GetDeviceUniqueIdentifier());
    form.AddField("login_device", ApplicationUtil::GetDevice());
    form.AddField("device", ApplicationUtil::GetDevice());
    return NetworkService().PostAPI(AppConst::ApiHost + "v1/user/login-by-mobile", form,
                                    JsonDataHelper::ReadInto(&JsonDataHelper::GetModel<UserInfo>, callback));
}

void UserDal::AddUserData(HttpForm& form) {
    const float latitude = Preferences::GetFloat(UserDefaultKey::GPS_Latitude);
    const float longitude = Preferences::GetFloat(UserDefaultKey::GPS_Longitude);
    // The coordinates go together or not at all: 0 and 0 add no field, while 31.2 and 121.5 add
    // both.
    if (latitude > 0 || longitude > 0) {
        form.AddField("lat", Format("{}", latitude));
        form.AddField("lng", Format("{}", longitude));
    }
    // The labels stand for framework version, system, device model, memory, start time and channel
    // id. The arguments fill the braces by position, so both have to change in step.
    form.AddField("login_device",
                  Format("框架版本:{} 系统:{} 设备型号：{} 内存：{} 启动时间：{} 渠道ID：{}", application::Version(),
                         device::OperatingSystem(), device::Model(), device::MemoryMegabytes(),
                         Preferences::GetString(kLaunchTimeKey), AppConst::channel_id_Android));
}

}  // namespace pomari::server
