#pragma once

#include <string>

#include "server/api_model.h"

namespace pomari::server {

/// The user record of the login reply and of the host's start-up data.
struct UserInfo : IApiModel {
    void JsonMap(const Json& node) override;

    int UserId = 0;
    std::string NickName;
    std::string Avatar;
    std::string UserToken;
    bool Guest = false;
    bool IsTooManyDevice = false;
    int Gender = 0;
    std::string Mobile;
};

}  // namespace pomari::server
