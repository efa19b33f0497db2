#pragma once

#include <map>

#include "engine/scene/scene_script.h"
#include "packages/download_handler.h"

namespace pomari::packages {

/// Owns the open transfers, one for each URL. It lives on the overlay, so they go on across scene changes.
class DownlaodFile : public SceneScript {
public:
    static DownlaodFile& _Instance();

    /// Empty when the URL is open already. Throws when the temporary file cannot be opened.
    Handle<_DownloadHandler> StartDownload(const std::string& url, const std::string& savePath);
    void StopDownload(const std::string& url);
    void StopDownload();

private:
    void OnQuit() override { StopDownload(); }

    std::map<std::string, std::shared_ptr<_DownloadHandler>> listRequest;
};

}  // namespace pomari::packages
