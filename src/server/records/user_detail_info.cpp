/*
 * Converts a profile between the server's reply and the form that changes it. The two sides are
 * not symmetrical: the user's id and the names of province, city and county are read but not
 * posted, so a change of place has to be made through the ids.
 */
#include "server/records/user_detail_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void UserDetailInfo::JsonMap(const Json& node) {
    UserId = Read::GetString(node, "user_id");
    Nickname = Read::GetString(node, "nickname");
    Avatar = Read::GetString(node, "avatar");
    // Only the exact text "system" sets the flag. GetPostForm turns it back into "system" or an
    // empty text, so other types are not preserved.
    IsSystemAvatar = Read::GetString(node, "avatar_type") == "system";
    Birthday = Read::GetString(node, "birthday");
    Gender = Read::GetInt(node, "gender");
    Hobby = Read::GetString(node, "hobby");
    ProvinceId = Read::GetString(node, "province_id");
    ProvinceName = Read::GetString(node, "province");
    CityId = Read::GetString(node, "city_id");
    CityName = Read::GetString(node, "city");
    // The server's district is the county of this record, here and in the form.
    CountyId = Read::GetString(node, "district_id");
    CountyName = Read::GetString(node, "district");
    NurseryName = Read::GetString(node, "nursery_name");
    ParentMobile = Read::GetString(node, "parent_mobile");
    ParentAddress = Read::GetString(node, "parent_address");
}

HttpForm UserDetailInfo::GetPostForm() const {
    return {{{"nickname", Nickname},
             {"avatar", Avatar},
             {"avatar_type", IsSystemAvatar ? "system" : ""},
             {"birthday", Birthday},
             {"gender", std::to_string(Gender)},
             {"hobby", Hobby},
             {"province_id", ProvinceId},
             {"city_id", CityId},
             {"district_id", CountyId},
             {"nursery_name", NurseryName},
             {"parent_mobile", ParentMobile},
             {"parent_address", ParentAddress}}};
}

}  // namespace pomari::server
