#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/application.h"

namespace pomari::host {

/// What the desktop host tells the app in place of a device and its Android activity. See docs/desktop-host.md.
struct Configuration {
    /// Throws an `Error` that names the file and the place.
    static Configuration Read(const std::string& path);

    std::map<std::string, std::string> settings;
    std::string startup;  ///< The text that `getUserInfo` returns.
    int categoryId = -1;
    Network network = Network::Lan;
    std::vector<std::string> installed;  ///< Package names.
};

}  // namespace pomari::host
