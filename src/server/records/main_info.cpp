/*
 * Turns the parts of the home page's replies into records. Each JsonMap copies the keys of one
 * object; a category also builds its list of albums, and a promoted slot maps its link in place.
 * MainInfo only gathers the three finished lists, so they have to be read before setDataInfo is
 * called.
 */
#include "server/records/main_info.h"

#include "server/json_data_converter.h"

namespace pomari::server {

using Read = JsonDataConverter;

void MainDataSubInfo::JsonMap(const Json& node) {
    Album_id = Read::GetString(node, "album_id");
    Name = Read::GetString(node, "name");
    Category_id = Read::GetString(node, "category_id");
    Category_name = Read::GetString(node, "category_name");
    Image = Read::GetString(node, "image");
    Intro = Read::GetString(node, "intro");
    // The album's counts stay text as received, unlike the integer count of MainPositionSubInfo.
    Item_num = Read::GetString(node, "item_num");
    View_num = Read::GetString(node, "view_num");
    New_sn = Read::GetString(node, "new_sn");
}

void MainDataInfo::JsonMap(const Json& node) {
    Type = Read::GetString(node, "type");
    Category_id = Read::GetString(node, "category_id");
    Name = Read::GetString(node, "name");
    Alias_name = Read::GetString(node, "alias_name");
    Icon = Read::GetString(node, "icon");
    Items = Read::ToModelList<MainDataSubInfo>(Read::GetValue(node, "items"));
}

void MainPositionSubInfo::JsonMap(const Json& node) {
    Count = Read::GetInt(node, "count");
    Image = Read::GetString(node, "image");
    Name = Read::GetString(node, "name");
    Id = Read::GetInt(node, "id");
}

void MainPositionInfo::JsonMap(const Json& node) {
    Position_id = Read::GetString(node, "position_id");
    Image = Read::GetString(node, "image");
    Link_type = Read::GetString(node, "link_type");
    Name = Read::GetString(node, "name");
    // The link is a nested object held by value, so its own JsonMap fills it directly.
    Link_data.JsonMap(Read::GetValue(node, "link_data"));
}

void MainRecommendInfo::JsonMap(const Json& node) {
    Album_id = Read::GetString(node, "video_id");
    Name = Read::GetString(node, "name");
    Category_id = Read::GetString(node, "category_id");
    Category_name = Read::GetString(node, "category_name");
    Image = Read::GetString(node, "image");
    Duration = Read::GetString(node, "duration");
    Duration_string = Read::GetString(node, "duration_string");
    Play_num = Read::GetString(node, "play_num");
    // This member takes collect_num here but new_sn in MainDataSubInfo, so the two are not
    // comparable.
    New_sn = Read::GetString(node, "collect_num");
}

// Mapping a node changes nothing, so it cannot clear lists that are already set.
void MainInfo::JsonMap(const Json&) {}

// The lists come by value and are moved on, so a caller that moves them in avoids a copy. Each
// call replaces all three.
void MainInfo::setDataInfo(std::vector<MainDataInfo> dataList, std::vector<MainRecommendInfo> recommendList,
                           std::vector<MainPositionInfo> positionList) {
    MainDataList = std::move(dataList);
    MainRecommendList = std::move(recommendList);
    MainPositionList = std::move(positionList);
}

}  // namespace pomari::server
