#pragma once

#include <filesystem>
#include <map>

#include "revisions.h"

namespace pomari::local_server {

/// The built sample content as the APIs list it. The catalogue is read anew each time, so a rebuild needs no restart.
/// `base` is the address at which the client reached the server, ending in "/".
class Content {
public:
    /// The start of the paths and addresses of the files that are served.
    static constexpr std::string_view kFilesPrefix = "files/";

    Content(std::string contentFolder, const std::string& dataFolder);

    Json Levels(int categoryId) const;
    Json LevelPackages(const std::string& base);
    Json ModulePackages(const std::string& base);
    /// One of the catalogue's lists of records, with addresses in the place of its files.
    Json Records(const char* list, const std::string& base);

    Json LevelStamps(const std::string& base);
    Json CommonStamps(const std::string& base);

    /// Where a served file lies; the empty text for a path that could lead anywhere else.
    std::string PathOf(const std::string& file) const;

private:
    struct FileHash {
        std::filesystem::file_time_type changed;
        std::string hash;
    };

    Json List(const char* name) const;
    Json Package(const std::string& name, const Json& entry, const std::string& base);
    void ReplaceFilesByAddresses(Json& node, const std::string& base);
    std::string HashOf(const std::string& path);

    std::string folder;
    Revisions revisions;
    std::map<std::string, FileHash> hashes;
};

}  // namespace pomari::local_server
