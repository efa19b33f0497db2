#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "local_server.h"

namespace pomari::local_server {
namespace {

constexpr int kBadUsage = 2;
constexpr int kHighestPort = 65535;

std::string DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return data && *data ? Format("{}/pomari", data) : Format("{}/.local/share/pomari", home ? home : ".");
}

/// The port that an address such as "http://127.0.0.1:8642/" names.
int PortOf(const std::string& address) {
    const auto port = ParseInt(Split(address.substr(address.rfind(':') + 1), '/').front());
    if (!port || *port < 0 || *port > kHighestPort) throw Error("\"ApiHost\" names no port; give one with --port");
    return *port;
}

Options ReadConfig(const std::string& path, std::optional<int> port) {
    try {
        const auto text = files::Read(path);
        if (!text) throw Error("cannot be read");
        const Json config = ParseJson(*text);
        const Json settings = config.value("settings", Json::object());
        const std::string tag = settings.value("ChannelTag", "");
        // The host's start-up data may replace the tag.
        const std::string startupTag =
            config.value("startup", Json()).is_object() ? config["startup"].value("channelTag", tag) : tag;
        return {.port = port ? *port : PortOf(settings.value("ApiHost", "")),
                .channelTags = {tag, startupTag},
                .commonSecret = settings.value("CommonSecret", "")};
    } catch (const std::exception& failure) {
        throw Error("{}: {}", path, failure.what());
    }
}

void Print(const std::string& line) { std::cout << line << '\n' << std::flush; }

void ServeUntilStopped(Options options) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer server(std::move(options));
    Print("listening on " + server.Address());
    int received = 0;
    sigwait(&stopSignals, &received);
}

int Run(int argc, char** argv) {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::string config = programFolder / "config/sample.json";
    std::string dataFolder = DefaultDataFolder();
    std::optional<int> port;

    CLI::App command("A local stand-in for Pomari's servers.", "pomari-server");
    command.add_option("--config", config, "The configuration file")->type_name("FILE");
    command.add_option("--data-dir", dataFolder, "Where accounts and progress are kept")->type_name("DIR");
    command.add_option("--port", port, "0 picks a free port")->check(CLI::Range(0, kHighestPort));
    try {
        command.parse(argc, argv);
        Options options = ReadConfig(config, port);
        options.dataFolder = dataFolder + "/Server";  // Apart from the app's files, should they share the folder.
        options.contentFolder = programFolder / "content";
        options.print = &Print;
        ServeUntilStopped(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        return command.exit(help);
    } catch (const std::exception& failure) {
        std::cerr << "pomari-server: " << failure.what() << '\n';
        return kBadUsage;
    }
}

}  // namespace
}  // namespace pomari::local_server

// What `Run` lets through is a fault of the program itself, which ends it as it should.
int main(int argc, char** argv) { return pomari::local_server::Run(argc, argv); }  // NOLINT(bugprone-exception-escape)
