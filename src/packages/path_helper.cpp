#include "packages/path_helper.h"

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"

namespace pomari::packages {

void PathHelper::InitPath() {
    files::CreateFolders(GetConfigPath());
    files::CreateFolders(GetLevelRootPath());
}

void PathHelper::CreateLevelPath(int gameId) { files::CreateFolders(GetLevelPath(gameId)); }

std::string PathHelper::GetSaveDirectory() { return application::Current().dataFolder + "/"; }
std::string PathHelper::GetConfigPath() { return GetSaveDirectory() + ConfigDirectory + "/"; }
std::string PathHelper::GetLevelRootPath() { return GetSaveDirectory() + LevelGameDirectory + "/"; }
std::string PathHelper::GetLevelPath(int gameId) { return Format("{}Game{}/", GetLevelRootPath(), gameId); }
std::string PathHelper::GetLevelDllPath(int gameId) { return GetLevelPath(gameId) + "dll/" + LevelDll; }
std::string PathHelper::GetResourcePath(int gameId) { return GetLevelPath(gameId) + "resource_android/"; }

std::string PathHelper::GetResourceFilePath(int gameId, std::string_view fileName) {
    return Inside(GetResourcePath(gameId), fileName);
}

std::string PathHelper::GetDownloadSavePath(std::string_view fileUrl) {
    return Inside(GetLevelRootPath(), Tail(fileUrl));
}

std::string PathHelper::AddFileProtocol(const std::string& path) {
    return path.starts_with(application::Current().assetFolder) ? path : GlobalConst::FileProtocolAndroid + path;
}

std::string PathHelper::Inside(const std::string& folder, std::string_view name) {
    return files::IsPlainPath(name) ? folder + std::string(name) : "";
}

}  // namespace pomari::packages
