/*
 * Supplies the rules and identity headers for requests to the common API. The salt is copied from
 * `AppConst` on construction, so the settings have to be loaded before a client is made.
 */
#include "server/common_network.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "server/app_const.h"
#include "server/data_converter.h"
#include "shell/application_util.h"

namespace pomari::server {
namespace {

// Both bounds have five digits, so the nonce has a constant length.
constexpr int kLowestNonce = 10000;
constexpr int kHighestNonce = 99998;

}  // namespace

CommonNetwork::CommonNetwork(float timeoutSeconds)
    : ApiClient({.salt = AppConst::CommonSecret,
                 .versionParameter = "framework_ver",
                 .timeoutSeconds = timeoutSeconds,
                 .failsOnHttpError = true}) {}

Routine CommonNetwork::PostUploadAPI(const std::string& url, const HttpForm& form, ReplyCallback callback) const {
    log::Info("fullUrl=({})", url);
    // Overrides the client's own rule: a reply with status 500 reaches the callback as a success.
    return Send(SignedPost(url, form), /*failsOnHttpError=*/false, std::move(callback));
}

void CommonNetwork::AddHeader(HttpRequest& request, const std::string& url) const {
    request.AddHeader("app-id", AppConst::AppId);
    // `RequestTime` includes the daylight saving seconds, and this takes them out again: 3600
    // added there, 3600 removed here.
    request.AddHeader("ts", std::to_string(RequestTime() - DataConverter::DaylightSavingSeconds()));
    request.AddHeader("app-sign", GetSign(url));
    request.AddHeader("platform", shell::ApplicationUtil::GetPlatform());
    request.AddHeader("client-type", "app");
    request.AddHeader("nonce", std::to_string(random::Between(kLowestNonce, kHighestNonce)));
}

}  // namespace pomari::server
