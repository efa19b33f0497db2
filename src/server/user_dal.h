#pragma once

#include "engine/core/routine.h"
#include "engine/net/http_message.h"
#include "server/api_results.h"
#include "server/records/user_info.h"

namespace pomari::server {

/// The main API's requests for signing in by phone number and SMS code.
class UserDal {
public:
    /// The callback's data tells whether the code was sent.
    static Routine GetCaptcha(const std::string& mobile, DataCallback<bool> callback);
    static Routine MobileLogin(const std::string& mobile, const std::string& captcha, ModelCallback<UserInfo> callback);
    /// Adds the location, when one is saved, and a description of the device.
    static void AddUserData(HttpForm& form);
};

}  // namespace pomari::server
