#pragma once

#include <string>

#include "server/api_model.h"
#include "server/json_helper.h"

namespace pomari::promotion {

/// One app of the family.
struct AppInfo : server::IApiModel {
    void JsonMap(const Json& node) override;
    void Fields(server::RecordFields& field);

    std::string AppId;
    std::string Thumb;
    std::string MinaId;  ///< The mini-program, and the page in it.
    std::string MinaPath;
    std::string WebUrl;
    bool EnableMina = false;  ///< Open the mini-program instead of the web page.
    std::string PackageName;
    std::string DownloadUrlIos;
    std::string DownloadUrlAndroid;
};

}  // namespace pomari::promotion
