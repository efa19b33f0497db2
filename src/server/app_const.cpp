#include "server/app_const.h"

#include "engine/platform/application.h"

namespace pomari::server {

void AppConst::LoadSettings() {
    ApiHost = application::Setting("ApiHost");
    ApiEnglishHost = application::Setting("ApiEnglishHost");
    CommonHost = application::Setting("CommonHost");
    CommonSecret = application::Setting("CommonSecret");
    TestMobile = application::Setting("TestMobile");
    ChannelTag_Android = ChannelTag_iPhone = ChannelTag_iPad = application::Setting("ChannelTag");
}

}  // namespace pomari::server
