#pragma once

#include "engine/core/singleton.h"
#include "packages/res_service.h"

namespace pomari::packages {

/// The catalogue of the trial lessons' packages, and the folders of a lesson.
class RecommendResService : public Singleton<RecommendResService>, public ResService<RecommendResInfo> {
public:
    RecommendResService() : ResService("AppRecommend") {}

    bool UpdateList(const std::vector<RecommendResInfo>& apiGenericList) {
        return ResService::UpdateList(apiGenericList, {}, {});
    }
    /// Fetches the list unless the stamps say that it is fresh. A failure changes nothing.
    void RequestResList();
    /// Merges a fetched list in, and stamps it as fresh once it is saved.
    void AcceptList(const std::vector<RecommendResInfo>& list);
    /// Adds to the count of running downloads, and gives the sum. A trial lowers it when its download ends; nothing
    /// waits for it, so that one lesson's download never holds back the start of another.
    int SetDownloadCount(int count) { return downloadCount += count; }

    std::string GetCommonPath(int itemId) const { return GetItemPath(itemId) + "Common/"; }
    std::string GetVideoPath(int itemId) const { return GetItemPath(itemId) + "Video/"; }
    std::string GetVideoFilePath(int itemId, std::string_view fileName) const {
        return PathHelper::Inside(GetVideoPath(itemId), fileName);
    }
    std::string GetGamePath(int itemId) const { return GetItemPath(itemId) + "Game/"; }
    std::string GetDllFilePath(int itemId) const override { return GetGamePath(itemId) + kDllFile; }
    std::string GetAssetBundlePath(int itemId) const override { return GetGamePath(itemId) + kBundleFolder; }
    std::string GetPractisePath(int itemId) const { return GetItemPath(itemId) + "Practise/"; }
    std::string GetPractiseDllFilePath(int itemId) const { return GetPractisePath(itemId) + kDllFile; }
    std::string GetPractiseAssetBundlePath(int itemId) const { return GetPractisePath(itemId) + kBundleFolder; }
    std::string GetWritePath(int itemId) const { return GetItemPath(itemId) + "Write/"; }
    std::string GetWriteAssetBundlePath(int itemId) const { return GetWritePath(itemId) + kBundleFolder; }
    std::string GetCardAssetBundlePath(int itemId) const { return GetItemPath(itemId) + "Card/" + kBundleFolder; }

private:
    void OnList(bool ok, const std::string& message, const std::vector<RecommendResInfo>& list);

    int downloadCount = 0;
};

}  // namespace pomari::packages
