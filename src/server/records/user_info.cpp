/*
 * Fills the user record from one reply object. The id becomes an integer here, while
 * UserDetailInfo keeps user_id as text, so comparing the two needs a conversion.
 */
#include "server/records/user_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void UserInfo::JsonMap(const Json& node) {
    UserId = Read::GetInt(node, "user_id");
    NickName = Read::GetString(node, "nickname");
    Avatar = Read::GetString(node, "avatar");
    UserToken = Read::GetString(node, "user_token");
    Guest = Read::GetBool(node, "guest");
    IsTooManyDevice = Read::GetBool(node, "too_many_device");
    Gender = Read::GetInt(node, "gender");
    Mobile = Read::GetString(node, "mobile");
}

}  // namespace pomari::server
