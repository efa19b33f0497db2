/*
 * Fills the records of the two family lists from JSON. Both start with the fields of ListedApp and
 * then add their own, under keys that sometimes differ from the member names.
 */
#include "promotion/lists/family_records.h"

#include "server/data_converter.h"
#include "server/json_data_converter.h"

namespace pomari::promotion {
namespace {

using Read = server::JsonDataConverter;

std::vector<std::string> ReadTexts(const Json& node, const char* key) {
    std::vector<std::string> texts;
    // Elements are converted one by one and keep their order, which is the order of the picture
    // pages.
    Read::ForEach(Read::GetValue(node, key),
                  [&](const Json& element) { texts.push_back(server::DataConverter::ToString(element)); });
    return texts;
}

}  // namespace

void ListedApp::JsonMap(const Json& node) {
    appId = Read::GetInt(node, "app_id");
    ios_download_url = Read::GetString(node, "ios_download_url");
    android_download_url = Read::GetString(node, "android_download_url");
    package_name = Read::GetString(node, "package_name");
}

void MoreInfo::JsonMap(const Json& node) {
    ListedApp::JsonMap(node);
    ImgUrl = Read::GetString(node, "image");
    // The same key is a yes or no here but a number in AppListInfo, where it is compared with
    // kReleased.
    status = Read::GetBool(node, "status");
}

void AppListInfo::JsonMap(const Json& node) {
    ListedApp::JsonMap(node);
    name = Read::GetString(node, "name");
    image = Read::GetString(node, "image");
    intro = Read::GetString(node, "intro");
    file_url = Read::GetString(node, "file_url");
    video_url = Read::GetString(node, "video_url");
    // The key differs from the member: the value comes from "self", not from "status", which is
    // read below.
    app_state = Read::GetInt(node, "self");
    images1 = ReadTexts(node, "images1");
    images2 = ReadTexts(node, "images2");
    images3 = ReadTexts(node, "images3");
    status = Read::GetInt(node, "status");
}

}  // namespace pomari::promotion
