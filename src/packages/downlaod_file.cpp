/*
 * Keeps the open transfers in a map by URL. Each handler gets an end action that closes it and
 * removes its entry, so a finished or failed URL can be started again.
 */
#include "packages/downlaod_file.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "shell/game_manager.h"

namespace pomari::packages {

DownlaodFile& DownlaodFile::_Instance() { return shell::GameManager::EnsureExists().Owner().GetOrAdd<DownlaodFile>(); }

Handle<_DownloadHandler> DownlaodFile::StartDownload(const std::string& url, const std::string& savePath) {
    if (listRequest.contains(url)) {
        log::Info("下载列表已经存在路径=>{}", url);
        return {};
    }
    const auto handler =
        std::make_shared<_DownloadHandler>(url, savePath, Action(this, [this, url] { StopDownload(url); }));
    // Listed only after construction, so a constructor that throws leaves no entry behind.
    listRequest[url] = handler;
    return *handler;
}

void DownlaodFile::StopDownload(const std::string& url) {
    const auto found = listRequest.find(url);
    if (found == listRequest.end()) return;
    found->second->Close();
    // The handler may be in the middle of raising an event.
    Scene::AtEndOfFrame(Unowned{[handler = found->second] {}});
    // Done last and by iterator: url may refer to this very key, as when StopDownload() empties
    // the map, and is then gone.
    listRequest.erase(found);
}

void DownlaodFile::StopDownload() {
    while (!listRequest.empty()) StopDownload(listRequest.begin()->first);
}

}  // namespace pomari::packages
