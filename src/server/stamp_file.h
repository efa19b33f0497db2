#pragma once

#include <optional>
#include <string>

#include "packages/file_util.h"
#include "packages/path_helper.h"
#include "server/json_helper.h"

namespace pomari::server {

/// A record of stamps in "Config/", read at its first use. A missing or damaged file gives the default record.
///
/// Whoever fetches a copy saves it first, and only then raises its local stamp and calls `SaveConfig`.
template <class Stamps>
class StampFile {
public:
    explicit StampFile(const char* name) : configPath(packages::PathHelper::GetConfigPath() + name) {}

    Stamps& CacheTime() {
        if (!cacheTime)
            cacheTime = JsonHelper::getModel<Stamps>(packages::FileUtil::LoadFile(configPath)).value_or(Stamps());
        return *cacheTime;
    }

    void SaveConfig() const {
        if (cacheTime) packages::FileUtil::WriteToFile(JsonHelper::ToJson(*cacheTime), configPath);
    }

private:
    std::string configPath;
    std::optional<Stamps> cacheTime;
};

}  // namespace pomari::server
