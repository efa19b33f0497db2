#pragma once

#include <string>
#include <vector>

#include "server/api_model.h"

namespace pomari::server {

/// One album.
struct MainDataSubInfo : IApiModel {
    void JsonMap(const Json& node) override;

    std::string Album_id;
    std::string Name;
    std::string Category_id;
    std::string Category_name;
    std::string Image;
    std::string Intro;
    std::string Item_num;
    std::string View_num;
    std::string New_sn;
};

/// One content category with its albums.
struct MainDataInfo : IApiModel {
    void JsonMap(const Json& node) override;

    std::string Type;
    std::string Category_id;
    std::string Name;
    std::string Alias_name;
    std::string Icon;
    std::vector<MainDataSubInfo> Items;
};

/// What a promoted slot links to.
struct MainPositionSubInfo : IApiModel {
    void JsonMap(const Json& node) override;

    int Count = 0;
    std::string Image;
    std::string Name;
    int Id = 0;
};

/// One promoted slot.
struct MainPositionInfo : IApiModel {
    void JsonMap(const Json& node) override;

    std::string Position_id;
    std::string Image;
    std::string Link_type;
    std::string Name;
    MainPositionSubInfo Link_data;
};

/// One recommended video.
struct MainRecommendInfo : IApiModel {
    void JsonMap(const Json& node) override;

    std::string Album_id;  ///< The video's id.
    std::string Name;
    std::string Category_id;
    std::string Category_name;
    std::string Image;
    std::string Duration;
    std::string Duration_string;
    std::string Play_num;
    std::string New_sn;  ///< How often it was collected.
};

/// The data of the home page. It is filled through `setDataInfo`, not from a JSON object.
struct MainInfo : IApiModel {
    void JsonMap(const Json& node) override;
    void setDataInfo(std::vector<MainDataInfo> dataList, std::vector<MainRecommendInfo> recommendList,
                     std::vector<MainPositionInfo> positionList);

    std::vector<MainDataInfo> MainDataList;
    std::vector<MainRecommendInfo> MainRecommendList;
    std::vector<MainPositionInfo> MainPositionList;
};

}  // namespace pomari::server
