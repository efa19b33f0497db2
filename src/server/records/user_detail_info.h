/*
 * Keeps the profile as editable members between JsonMap, which fills them, and GetPostForm, which
 * reads them without changing the record.
 */
#pragma once

#include <string>

#include "engine/net/http_message.h"
#include "server/api_model.h"

namespace pomari::server {

/// A user's profile.
struct UserDetailInfo : IApiModel {
    void JsonMap(const Json& node) override;
    /// The form that updates the profile.
    HttpForm GetPostForm() const;

    std::string UserId;
    std::string Nickname;
    std::string Avatar;
    // Posted beside Avatar as its type, so the two have to be changed together.
    bool IsSystemAvatar = false;
    std::string Birthday;
    int Gender = 0;
    std::string Hobby;
    std::string ProvinceId;
    std::string ProvinceName;
    std::string CityId;
    std::string CityName;
    std::string CountyId;
    std::string CountyName;
    std::string NurseryName;
    std::string ParentMobile;
    std::string ParentAddress;
};

}  // namespace pomari::server
