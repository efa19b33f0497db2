#pragma once

#include "packages/package_catalogue.h"
#include "packages/path_helper.h"
#include "packages/res_info.h"

namespace pomari::packages {

/// The catalogue of one module's packages, and the paths in the module's folder.
template <std::derived_from<ResInfo> Info>
class ResService : public PackageCatalogue<Info> {
public:
    using Record = std::shared_ptr<Info>;

    explicit ResService(std::string moduleName) : PackageCatalogue<Info>(0.1f), ModuleName(std::move(moduleName)) {}

    /// Null when the item has no package. Item 0 never has one, even for a record that came without an id: its
    /// folder is the module's, and unpacking there would replace every other item.
    Record GetResInfo(int levelId) { return levelId == 0 ? nullptr : this->Find(&Info::LevelId, levelId); }
    void CreateResPath(int itemId) const { files::CreateFolders(GetItemPath(itemId)); }

    std::string GetModulePath() const { return PathHelper::GetSaveDirectory() + ModuleName + "/"; }
    std::string GetConfigPath() const { return GetModulePath() + "Config/"; }
    /// Item 0 is the module's folder itself.
    std::string GetItemPath(int itemId) const {
        return itemId == 0 ? GetModulePath() : Format("{}Item{}/", GetModulePath(), itemId);
    }
    virtual std::string GetDllFilePath(int itemId) const { return GetItemPath(itemId) + kDllFile; }
    virtual std::string GetAssetBundlePath(int itemId) const { return GetItemPath(itemId) + kBundleFolder; }
    std::string GetAssetBundleFilePath(int itemId, std::string_view fileName) const {
        return PathHelper::Inside(GetAssetBundlePath(itemId), fileName);
    }
    std::string GetDownloadSavePath(std::string_view fileUrl) const override {
        return PathHelper::Inside(GetModulePath(), PathHelper::Tail(fileUrl));
    }

    const std::string ModuleName;

protected:
    /// Gets the local record and the server's.
    using InfoHandler = Callback<void(Info&, const Info&)>;

    static constexpr const char* kDllFile = "dll/ZuvProject.dll";
    static constexpr const char* kBundleFolder = "resource_android/";

    std::string GetConfigName() const { return "Res.txt"; }

    /// Merges the server's list in, checks the versions and saves. False when saving failed.
    bool UpdateList(const std::vector<Info>& apiList, InfoHandler HandleInfo, InfoHandler HandleExistInfo) {
        for (const Info& info : apiList) {
            const Record known = this->Find(&Info::ResId, info.ResId);
            Info& record = known ? *known : *this->Append();
            if (!known) {
                record.ResId = info.ResId;
                record.LevelId = info.LevelId;
                record.ModuleName = ModuleName;
            }
            record.LevelFile = info.LevelFile;
            record.Version = info.Version;
            record.SizeByte = info.SizeByte;
            (known ? HandleExistInfo : HandleInfo)(record, info);
        }
        this->CheckVersion();
        return this->SaveConfig();
    }

private:
    std::string FilePath() const override { return GetConfigPath() + GetConfigName(); }
};

}  // namespace pomari::packages
