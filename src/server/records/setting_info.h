/*
 * Holds the settings as plain values that JsonMap overwrites; before a reply is mapped, the
 * integers are 0 and the texts empty, so defaults look the same as zeros sent by the server.
 */
#pragma once

#include <string>

#include "server/api_model.h"

namespace pomari::server {

/// The app's settings on the server.
struct SettingInfo : IApiModel {
    void JsonMap(const Json& node) override;

    std::string ShareTitle;
    std::string ShareUrl;
    std::string ShareImage;
    std::string ShareDescription;
    int Auditing = 0;
    std::string GiftImage;
    int EnableGift = 0;
    std::string MiniProgramId;
    std::string MiniProgramPath;
    int MainSceneAdEnable = 0;
    std::string MainSceneAdLink;
    std::string MainSceneAdImage;
};

}  // namespace pomari::server
