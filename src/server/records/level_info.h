#pragma once

#include <string>

#include "server/api_model.h"
#include "server/json_helper.h"

namespace pomari::server {

/// One level of a subject's list.
struct LevelInfo : IApiModel {
    void JsonMap(const Json& node) override;
    void Fields(RecordFields& field);

    int GameId = 0;
    int CategoryId = 0;
    std::string LevelName;
};

}  // namespace pomari::server
