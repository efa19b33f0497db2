/*
 * Passes calls to the Android host and takes over the start-up data. SetUserInfo uses the text it
 * is given or fetches it through InvokeAndroidMethod; StoreSettings and StoreUser then spread it
 * over Preferences, AppConst and Membership, where the rest of the program reads it.
 */
#include "shell/android_bridge_behaviour.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/storage/preferences.h"
#include "server/app_const.h"
#include "server/json_data_converter.h"
#include "server/membership.h"
#include "server/records/user_info.h"
#include "shell/user_default_key.h"

namespace pomari::shell {
namespace {

const Registration<AndroidBridgeBehaviour, SceneScript> kRegistration("AndroidBridgeBehaviour");

using server::JsonDataConverter;

// The two Preferences values are stored on the device, while the three AppConst values are plain
// statics that have to be set again in each run. ApplicationUtil reads the time span and the
// channel from here.
void StoreSettings(const Json& startup) {
    Preferences::SetInt(UserDefaultKey::DownloadAllow4G, JsonDataConverter::GetInt(startup, "allow4G"));
    server::AppConst::channel_id_Android = JsonDataConverter::GetInt(startup, "channelId");
    server::AppConst::ChannelTag_Android = JsonDataConverter::GetString(startup, "channelTag");
    server::AppConst::DeviceBrand = JsonDataConverter::GetString(startup, "deviceBrand");
    Preferences::SetInt(UserDefaultKey::TimeSpan, JsonDataConverter::GetInt(startup, "timeInterval"));
}

void StoreUser(const Json& record) {
    // Anything but a JSON object, the null of an unreadable text included, counts as signed out
    // and clears the saved user.
    if (!record.is_object()) return server::Membership::ClearSavedUser();
    server::UserInfo user;
    user.JsonMap(record);
    server::Membership::Instance().SetUserInfo(user);
}

}  // namespace

Handle<Host> AndroidBridgeBehaviour::FindHost() {
    // A missing host is not remembered: each call asks again until there is one.
    if (!host) host = Host::Current();
    return host;
}

std::string AndroidBridgeBehaviour::InvokeAndroidMethod(const std::string& methodName, const std::string& paramsString,
                                                        bool isRetunrType) {
    if (!FindHost()) {
        log::Info("调用{}方法失败！", methodName);
        return {};
    }
    std::vector<std::string> arguments;
    if (!paramsString.empty()) arguments.push_back(paramsString);
    const std::string result = host->Call(methodName, arguments);
    // The method has run either way; `isRetunrType` only decides whether its result is passed on.
    return isRetunrType ? result : "";
}

int AndroidBridgeBehaviour::InvokeAndroidField(const std::string& fieldName) {
    return FindHost() ? host->ReadField(fieldName) : -1;
}

int AndroidBridgeBehaviour::SetUserInfo(std::string jsonUserInfo) {
    if (jsonUserInfo.empty()) jsonUserInfo = InvokeAndroidMethod("getUserInfo", "", true);
    // The text holds the token, so not even a parse error may be logged: it would quote the text.
    const bool isBraced = jsonUserInfo.starts_with('{') && jsonUserInfo.ends_with('}');
    const Json startup = isBraced ? ParseJsonOrNull(jsonUserInfo) : Json();
    // Without "allow4G" the text is taken as a bare user record instead of the full start-up data.
    // The settings then keep their values and the load style is 0. An unreadable text takes this
    // path as well, and StoreUser clears the saved user.
    if (!startup.contains("allow4G")) {
        StoreUser(startup);
        return 0;
    }
    StoreSettings(startup);
    StoreUser(JsonDataConverter::GetValue(startup, "userBean"));
    return JsonDataConverter::GetInt(startup, "loadStyle");
}

void AndroidLog::Log(const std::string& logString) {
    // Looks the host up itself, since a static method has no behaviour whose handle it could use.
    if (const auto host = Host::Current()) {
        host->Call("androidLog", {logString});
    } else {
        log::Info("logString = {}", logString);
    }
}

}  // namespace pomari::shell
