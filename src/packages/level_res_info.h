#pragma once

#include <string>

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

}  // namespace pomari::packages
