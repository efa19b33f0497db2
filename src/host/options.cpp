/*
 * Builds the options in layers: defaults first, then what the command line gives, then the checks
 * and the data folder. A request for help ends early without options, and parse errors leave as
 * the engine's `Error`.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace pomari::host {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. "/data" here gives "/data/pomari", while the fallback
    // with a HOME of "/home/a" gives "/home/a/.local/share/pomari".
    if (dataHome && *dataHome) return Format("{}/pomari", dataHome);
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Error("--data-dir is needed, because HOME is not set");
    return Format("{}/.local/share/pomari", home);
}

void ReadSize(const std::string& size, Options& options) {
    const std::vector<std::string> sides = Split(size, 'x');
    // A side that is not a number becomes 0, which the range check below refuses. The count of
    // sides is checked as well, because "800" alone would pass as 800 by 800, and "800x9x600" as
    // 800 by 600.
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(options.width, options.height) < kSmallestSide ||
        std::max(options.width, options.height) > kLargestSide) {
        throw Error("--size: expected WIDTHxHEIGHT, each from {} to {}, not \"{}\"", kSmallestSide, kLargestSide, size);
    }
}

}  // namespace

std::optional<Options> Options::Parse(int argc, char** argv) {
    Options options{.configFile = application::ProgramFolder() + "/config/sample.json"};
    // The default size is written as text, so it goes through the same check as one that is given.
    std::string size = Format("{}x{}", options.width, options.height);

    CLI::App parser("Pomari, a learning app for small children", "pomari");
    parser.add_option("--config", options.configFile, "Servers, user and device")->option_text("FILE");
    parser.add_option("--data-dir", options.dataFolder, "Where levels and progress are saved")->option_text("DIR");
    parser.add_option("--size", size, "The window's size")->option_text("WxH");
    parser.add_option("--scene", options.scene, "Open this built-in scene after starting up")->option_text("NAME");
    parser.add_flag("--drive", options.drive, "Take commands from standard input instead of opening a window");
    try {
        // `CallForHelp` derives from `ParseError`, so it has to be caught first, or asking for
        // help would be reported as an error.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        parser.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Error(error.what());
    }
    ReadSize(size, options);
    // Worked out only when no folder was given, so a missing HOME does not matter to a caller who
    // names one.
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    return options;
}

}  // namespace pomari::host
