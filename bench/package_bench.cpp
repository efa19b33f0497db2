/*
 * Takes a large package through the app's download, hashing and unpacking, and sets each time
 * against that of a command-line tool doing the same job on the same machine. The figures are
 * therefore mostly ratios, where 1 means as fast as the tool. The steps build on each other: the
 * zip made first is what the server sends, and what is hashed and unpacked later.
 */
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "benchmark.h"
#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/storage/files.h"
#include "packages/downlaod_file.h"
#include "packages/file_util.h"
#include "packages/q_etag.h"
#include "shell/game_manager.h"
#include "support/scripted_server.h"

namespace pomari::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBytesPerSecond = 50e6;

// Runs a shell command in the data folder and gives its time in milliseconds. A command that fails
// throws, so a broken tool can't pass for a fast one.
double Tool(const std::string& command) {
    return Milliseconds([&] {
        const std::string line = Format("cd '{}' && {} >/dev/null", application::Current().dataFolder, command);
        if (std::system(line.c_str()) != 0) throw Error("Failed: {}", command);
    });
}

// On Linux `ru_maxrss` is in KiB and is a high-water mark that does not fall again. The tools run
// as child processes and are not counted.
double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

const Benchmark kPackages("packages", "A 256 MiB package downloaded, hashed and unpacked", [](Engine& engine) {
    const std::string folder = application::Current().dataFolder, zip = folder + "/package.zip";
    // Random bytes hardly compress, so the zip stays near 256 MiB, in 16 parts of 16 MiB. The sync
    // keeps the writing of it to disk out of the later timings.
    Tool("head -c 256M /dev/urandom | split -b 16M - part- && zip -qm1 package.zip part-* && sync -f .");

    test::ScriptedServer server;
    server.Answer([&](const auto& /*request*/, const auto& connection) {
        connection.SendHead(200, {{"Content-Length", std::to_string(*files::Size(zip))}});
        auto due = Clock::now();
        files::ReadBlocks(zip, 1 << 18, [&](std::string_view block) {
            connection.Send(block);
            // A full block of 262,144 bytes takes about 5.24 ms at this speed. Adding to a fixed
            // deadline, rather than sleeping for that long, keeps late wake-ups from adding up.
            due += std::chrono::nanoseconds(static_cast<int64_t>(block.size() * 1e9 / kBytesPerSecond));
            std::this_thread::sleep_until(due);
        });
    });
    shell::GameManager::EnsureExists();
    engine.Step();
    const double memoryBefore = PeakMiB();

    const double download = Milliseconds([&] {
        const auto transfer = packages::DownlaodFile::_Instance().StartDownload(server.Url(), folder + "/ours.zip");
        // Steps the engine at the game's frame rate until `transfer` tests false.
        for (auto due = Clock::now(); transfer; engine.Step()) {
            std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / game_time::kFramesPerSecond));
        }
    });
    if (files::Size(folder + "/ours.zip") != files::Size(zip)) throw Error("The download failed");
    Report("256 MiB package: download at 50 MB/s, against curl", download / Tool("curl -so theirs.zip " + server.Url()),
           "x", "< 1.1");

    Tool("rm ours.zip theirs.zip");
    const double etag = Milliseconds([&] { packages::QETag::CalcHash(zip); });
    Report("256 MiB package: ETag, against openssl sha1", etag / Tool("openssl sha1 package.zip"), "x", "< 1.1");

    const double unpack = Milliseconds([&] { packages::FileUtil::Upzip(zip, folder + "/ours"); });
    Report("256 MiB package: unpacking, against unzip with sync",
           unpack / Tool("unzip -qd theirs package.zip && sync theirs/*"), "x", "<= 1");
    // A stage that held the whole package in memory would show here as some 256 MiB.
    Report("256 MiB package: memory growth", PeakMiB() - memoryBefore, "MiB", "< 16");
});

}  // namespace
}  // namespace pomari::bench
