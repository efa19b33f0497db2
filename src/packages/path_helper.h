#pragma once

#include <string>
#include <string_view>

namespace pomari::packages {

struct GlobalConst {
    static constexpr const char* FileProtocolAndroid = "file://";
};

/// Where everything that the app keeps lies below the save folder. Folders end in "/". Any thread may call these.
class PathHelper {
public:
    static constexpr const char* ConfigDirectory = "Config";
    static constexpr const char* LevelGameDirectory = "Levels";
    static constexpr const char* LevelDll = "ZuvProject.dll";

    /// Creates the folders of the local copies and of the levels. Throws when it cannot.
    static void InitPath();
    /// Throws when it cannot.
    static void CreateLevelPath(int gameId);

    static std::string GetSaveDirectory();
    static std::string GetConfigPath();
    static std::string GetLevelRootPath();
    static std::string GetLevelPath(int gameId);
    static std::string GetLevelDllPath(int gameId);
    static std::string GetResourcePath(int gameId);
    static std::string GetResourceFilePath(int gameId, std::string_view fileName);
    static std::string GetDownloadSavePath(std::string_view fileUrl);
    static std::string AddFileProtocol(const std::string& path);

    /// The path of a file whose name, such as "a" or "a/b", came from a server, a script or a package. A name that
    /// could lead elsewhere gives the empty path, at which there is never a file.
    static std::string Inside(const std::string& folder, std::string_view name);
    /// The text after the last "/" of a path or URL.
    static std::string_view Tail(std::string_view path) { return path.substr(path.rfind('/') + 1); }
};

}  // namespace pomari::packages
