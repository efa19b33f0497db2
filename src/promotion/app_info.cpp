#include "promotion/app_info.h"

#include "server/json_data_converter.h"

namespace pomari::promotion {

using Read = server::JsonDataConverter;

void AppInfo::JsonMap(const Json& node) {
    AppId = Read::GetString(node, "app_id");
    Thumb = Read::GetString(node, "icon");
    MinaId = Read::GetString(node, "mina_id");
    MinaPath = Read::GetString(node, "path");
    WebUrl = Read::GetString(node, "h5_url");
    EnableMina = Read::GetBool(node, "enable_mina");
    PackageName = Read::GetString(node, "package_name");
    DownloadUrlIos = Read::GetString(node, "ios_download_url");
    DownloadUrlAndroid = Read::GetString(node, "android_download_url");
}

void AppInfo::Fields(server::RecordFields& field) {
    field("AppId", AppId);
    field("Thumb", Thumb);
    field("MinaId", MinaId);
    field("MinaPath", MinaPath);
    field("WebUrl", WebUrl);
    field("EnableMina", EnableMina);
    field("PackageName", PackageName);
    field("DownloadUrlIos", DownloadUrlIos);
    field("DownloadUrlAndroid", DownloadUrlAndroid);
}

}  // namespace pomari::promotion
