#pragma once

#include <string>

#include "packages/download_status.h"
#include "server/api_model.h"
#include "server/json_helper.h"

namespace pomari::packages {

/// One entry of the server's list of level packages.
struct LevelResInfo : server::IApiModel {
    void JsonMap(const Json& node) override;
    void Fields(server::RecordFields& field);

    std::string ResId;
    int GameId = 0;
    std::string Version;    ///< A decimal number.
    std::string LevelFile;  ///< The package's URL.
};

/// A level package with its state on the device.
struct LocalLevelResInfo : LevelResInfo {
    void Fields(server::RecordFields& field);

    std::string LocalVersion = "0";
    int DownloadErrNum = 0;
    packages::DownloadStatus DownloadStatus = packages::DownloadStatus::WaitDownload;
    bool IsUnZiped = false;
    bool UpdateLevel = false;  ///< A newer version must replace the unpacked one.
    bool IsNoBgDownload = false;
    std::string PreLevelFile;  ///< The URL that the record was made with.
};

}  // namespace pomari::packages
