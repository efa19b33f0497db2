#pragma once

#include "engine/core/json_fwd.h"

namespace pomari::server {

/// A record that fills itself from one JSON object of a server's reply.
struct IApiModel {
    virtual ~IApiModel() = default;
    virtual void JsonMap(const Json& node) = 0;
};

}  // namespace pomari::server
