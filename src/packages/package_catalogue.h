#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "packages/download_status.h"
#include "packages/file_util.h"
#include "server/json_helper.h"

namespace pomari::packages {

/// A list of package records that is kept in a file. Records are shared: whoever changes one calls `SaveConfig`.
template <class Info>
class PackageCatalogue {
public:
    using Record = std::shared_ptr<Info>;

    virtual ~PackageCatalogue() = default;

    /// Read at its first use. A missing or damaged file is an empty list.
    const std::vector<Record>& GetList() {
        if (records.empty()) {
            for (Info& info : server::JsonHelper::getArrayForWrapper<Info>(FileUtil::LoadFile(FilePath()))) {
                // No transfer outlives the program, and a tap on a record that says otherwise would only pause it.
                if (info.DownloadStatus == DownloadStatus::Downloading)
                    info.DownloadStatus = DownloadStatus::WaitDownload;
                records.push_back(std::make_shared<Info>(std::move(info)));
            }
        }
        return records;
    }

    /// False when the file could not be written.
    bool SaveConfig() const {
        if (records.empty()) return true;
        std::vector<Info> infos;
        infos.reserve(records.size());
        for (const Record& record : records) infos.push_back(*record);
        const std::string path = FilePath();
        return Guard([&] { files::CreateFolders(path.substr(0, path.rfind('/'))); }) &&
               FileUtil::WriteToFile(server::JsonHelper::ToJson(infos), path);
    }

    /// Has every package of which the server has a newer version downloaded again.
    void CheckVersion() {
        for (const Record& record : GetList()) {
            if (VersionOf(record->LocalVersion) >= VersionOf(record->Version)) continue;
            if (record->IsUnZiped) {
                record->UpdateLevel = true;
            } else if (const std::string path = GetDownloadSavePath(record->PreLevelFile); files::IsFile(path)) {
                Guard([&] { files::Remove(path); }, "Delete " + path + " error");
            }
            record->DownloadStatus = DownloadStatus::WaitDownload;
        }
    }

    /// Where a package's ZIP goes; empty for a URL without a usable file name.
    virtual std::string GetDownloadSavePath(std::string_view fileUrl) const = 0;

protected:
    /// A lower version than `lowestVersion`, or one that is no number, counts as that.
    explicit PackageCatalogue(float lowestVersion) : lowestVersion(lowestVersion) {}

    virtual std::string FilePath() const = 0;

    /// The first record with that value in a field, or null.
    template <class Value, class Field>
    Record Find(Field field, const Value& value) {
        const auto found = std::ranges::find(GetList(), value, field);
        return found == records.end() ? nullptr : *found;
    }
    const Record& Append() { return records.emplace_back(std::make_shared<Info>()); }

private:
    float VersionOf(const std::string& text) const { return std::max(ParseFloat(text).value_or(0), lowestVersion); }

    std::vector<Record> records;
    float lowestVersion;
};

}  // namespace pomari::packages
