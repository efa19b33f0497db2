#include "server/network_service.h"

#include "server/app_const.h"
#include "server/membership.h"
#include "shell/application_util.h"

namespace pomari::server {

using shell::ApplicationUtil;

NetworkService::NetworkService(float timeoutSeconds)
    : ApiClient({.salt = ApplicationUtil::GetChannelTags(),
                 .versionParameter = "version",
                 .timeoutSeconds = timeoutSeconds,
                 .failsOnHttpError = false}) {}

void NetworkService::AddHeader(HttpRequest& request, const std::string& url) const {
    request.AddHeader("ts", std::to_string(RequestTime()));
    request.AddHeader("app-id", std::to_string(AppConst::ApplicationId));
    request.AddHeader("app-sign", GetSign(url));
    request.AddHeader("platform", ApplicationUtil::GetPlatform());
    request.AddHeader("client-type", "app");
    request.AddHeader("channel-id", std::to_string(ApplicationUtil::GetChannelId()));
    request.AddHeader("device", DeviceKind());
    request.AddHeader("user-id", std::to_string(Membership::Instance().UserId()));
}

std::string NetworkService::DeviceKind() { return ApplicationUtil::IsIpad() ? "pad" : "mobile"; }

}  // namespace pomari::server
