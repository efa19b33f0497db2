#pragma once

#include <cstdint>
#include <string>

#include "packages/download_status.h"
#include "server/api_model.h"
#include "server/json_helper.h"

namespace pomari::packages {

/// One package of a module: what the server says of it, and its state on the device.
struct ResInfo : server::IApiModel {
    void JsonMap(const Json& node) override;
    void Fields(server::RecordFields& field);
    /// What messages call the package, and the word by which they count it.
    virtual std::string GetItemName() const { return "资源"; }
    virtual std::string GetItemUnin() const { return "关"; }

    std::string ResId;
    int LevelId = 0;
    std::string ModuleName;
    std::string Version;    ///< A decimal number.
    std::string LevelFile;  ///< The package's URL.
    int64_t SizeByte = 0;
    std::string LocalVersion;
    int DownloadErrNum = 0;
    std::string SavePath;
    packages::DownloadStatus DownloadStatus = packages::DownloadStatus::WaitDownload;
    bool IsUnZiped = false;
    bool UpdateLevel = false;  ///< A newer version must replace the unpacked one.
    bool IsNoBgDownload = false;
    std::string PreLevelFile;
};

/// The package of a trial lesson.
struct RecommendResInfo : ResInfo {
    void JsonMap(const Json& node) override;
};

/// A package of a module whose items are numbered by "item_id".
struct ModuleResInfo : ResInfo {
    void JsonMap(const Json& node) override;
};

}  // namespace pomari::packages
