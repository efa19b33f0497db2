/*
 * Fills the update notice. The version is a float, so 1.5 fits but a three-part number such as
 * 1.5.2 does not.
 */
#include "server/records/version_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void VersionInfo::JsonMap(const Json& node) {
    Version = Read::GetFloat(node, "version");
    Content = Read::GetString(node, "content");
    Url = Read::GetString(node, "file_url");
    IsForce = Read::GetBool(node, "force_update");
}

}  // namespace pomari::server
