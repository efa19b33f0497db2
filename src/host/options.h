#pragma once

#include <optional>
#include <string>

#include "engine/platform/application.h"

namespace pomari::host {

/// The command line.
struct Options {
    /// Gives nothing after printing the help. Throws an `Error` for a bad option.
    static std::optional<Options> Parse(int argc, char** argv);

    std::string configFile;
    std::string dataFolder;
    int width = Environment().screenWidth;
    int height = Environment().screenHeight;
    std::string scene;
    bool drive = false;
};

}  // namespace pomari::host
