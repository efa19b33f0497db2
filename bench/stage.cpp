/*
 * Starts a virtual display and a local server, then points this process's environment and a copied
 * configuration at them. Both programs choose a free number themselves and print it, so stages do
 * not collide, and reading that line also waits until they are up.
 */
#include "stage.h"

#include <csignal>
#include <cstdlib>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"

namespace pomari::bench {
namespace {

std::string ReadFirstLine(test::ChildProcess& process, const std::string& what) {
    const auto line = process.ReadLine();
    if (!line) throw Error("{} did not start", what);
    return *line;
}

}  // namespace

Stage::Stage(const std::string& folder)
    : display({"Xvfb", "-displayfd", "1", "-screen", "0", "1559x720x24", "-nolisten", "tcp", "-noreset"}),
      server({application::ProgramFolder() + "/pomari-server", "--data-dir", folder + "/server", "--port", "0"}),
      configFile(folder + "/config.json") {
    // Xvfb prints the bare display number, so 99 becomes ":99".
    setenv("DISPLAY", (":" + ReadFirstLine(display, "Xvfb")).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    const std::string line = ReadFirstLine(server, "The local server"), address = line.substr(line.find("http://"));
    Json config = ParseJson(files::Read(application::ProgramFolder() + "/config/sample.json").value());
    config["settings"]["ApiHost"] = address;
    config["settings"]["ApiEnglishHost"] = address + "english/";
    config["settings"]["CommonHost"] = address + "common/api/";
    files::Write(configFile, ToText(config));
}

Stage::~Stage() {
    server.Kill(SIGTERM);
    display.Kill(SIGTERM);
}

}  // namespace pomari::bench
