/*
 * Copies the deployment settings into the statics of `AppConst` and logs a warning for hosts
 * reached without https. Request code reads these statics when it builds a URL or a client, so
 * loading has to come first.
 */
#include "server/app_const.h"

#include "engine/core/log.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"

namespace pomari::server {

void AppConst::LoadSettings() {
    ApiHost = application::Setting("ApiHost");
    ApiEnglishHost = application::Setting("ApiEnglishHost");
    CommonHost = application::Setting("CommonHost");
    CommonSecret = application::Setting("CommonSecret");
    TestMobile = application::Setting("TestMobile");
    ChannelTag_Android = ChannelTag_iPhone = ChannelTag_iPad = application::Setting("ChannelTag");

    for (const std::string& host : {ApiHost, ApiEnglishHost, CommonHost}) {
        // Loopback hosts are exempt, and the warning does not stop the start-up.
        if (url::IsWeb(host) && !url::IsHttps(host) && !url::IsLoopback(host)) {
            log::Warning("{} is not an https address, so others on the network can read the user's token", host);
        }
    }
}

}  // namespace pomari::server
