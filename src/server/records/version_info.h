#pragma once

#include <string>

#include "server/api_model.h"

namespace pomari::server {

/// The notice of an app update.
struct VersionInfo : IApiModel {
    void JsonMap(const Json& node) override;

    float Version = 0;
    std::string Content;
    std::string Url;
    bool IsForce = false;
};

}  // namespace pomari::server
