/*
 * Copies the settings of one reply object into the members, one key for each. Auditing, EnableGift
 * and MainSceneAdEnable are kept as the integers received, not turned into bools.
 */
#include "server/records/setting_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void SettingInfo::JsonMap(const Json& node) {
    ShareTitle = Read::GetString(node, "share_title");
    ShareUrl = Read::GetString(node, "share_url");
    ShareImage = Read::GetString(node, "share_image");
    ShareDescription = Read::GetString(node, "share_description");
    Auditing = Read::GetInt(node, "auditing");
    GiftImage = Read::GetString(node, "gift_image");
    EnableGift = Read::GetInt(node, "enable_gift");
    MiniProgramId = Read::GetString(node, "mina_id");
    // The server's key speaks of a url, but the value is kept as the mini program's path.
    MiniProgramPath = Read::GetString(node, "mina_url");
    MainSceneAdEnable = Read::GetInt(node, "ad_enable");
    MainSceneAdLink = Read::GetString(node, "ad_link");
    MainSceneAdImage = Read::GetString(node, "ad_image");
}

}  // namespace pomari::server
