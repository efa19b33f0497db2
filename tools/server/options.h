#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pomari::local_server {

/// What the local server is started with.
struct Options {
    int port = 0;  ///< 0 picks a free one.
    std::string dataFolder;
    std::string contentFolder;
    std::vector<std::string> channelTags;  ///< The salts that the main and English APIs accept.
    std::string commonSecret;
    /// Takes the lines meant for the person at the terminal, such as SMS codes. Called by one thread at a time.
    std::function<void(const std::string&)> print = [](const std::string&) {};
};

}  // namespace pomari::local_server
