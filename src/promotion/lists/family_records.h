#pragma once

#include <string>
#include <vector>

#include "server/api_model.h"

namespace pomari::promotion {

/// What both family lists know of an app: who it is, and where to get it.
struct ListedApp : server::IApiModel {
    void JsonMap(const Json& node) override;

    int appId = 0;
    std::string ios_download_url;
    std::string android_download_url;
    std::string package_name;
};

/// An app of the main API's list.
struct MoreInfo : ListedApp {
    void JsonMap(const Json& node) override;

    std::string ImgUrl;
    bool status = false;  ///< Released, and no longer in development.
};

/// An app of the showcase.
struct AppListInfo : ListedApp {
    static constexpr int kReleased = 1;

    void JsonMap(const Json& node) override;

    std::string name;
    std::string image;
    std::string intro;
    std::string file_url;
    std::string video_url;  ///< Empty when there is no video.
    int app_state = 0;
    /// The screenshots for 16:9, for wider screens and for 4:3.
    std::vector<std::string> images1;
    std::vector<std::string> images2;
    std::vector<std::string> images3;
    int status = 0;
};

}  // namespace pomari::promotion
