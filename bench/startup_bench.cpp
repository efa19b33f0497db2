#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "benchmark.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "stage.h"

namespace pomari::bench {
namespace {

constexpr int kStarts = 7;
/// Time on the home screen before its memory is read, so that its animations have begun.
constexpr int kHomeFrames = 120;

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct FirstPicture {
    double seconds = 0;
    double residentMiB = 0;
};

/// Starts the program with the probe that ends it at its first picture.
FirstPicture ShowFirstPicture(const std::vector<std::string>& command, const std::string& folder) {
    const std::string note = folder + "/first-picture";
    std::filesystem::remove(note);
    setenv("POMARI_FIRST_PICTURE", note.c_str(), 1);
    setenv("LD_PRELOAD", (application::ProgramFolder() + "/pomari-first-picture.so").c_str(), 1);
    const double start = MonotonicSeconds();
    test::ChildProcess program(command, test::ChildProcess::Errors::Discard);
    unsetenv("LD_PRELOAD");
    program.Wait();

    double shownAt = 0, bytes = 0;
    if (!(std::ifstream(note) >> shownAt >> bytes)) throw Error("{} showed no picture", command.front());
    return {shownAt / 1e9 - start, bytes / (1 << 20)};
}

/// The middle one of several starts, each from nothing.
FirstPicture Typical(const std::function<std::vector<std::string>(int)>& command, const std::string& folder) {
    std::vector<FirstPicture> starts;
    starts.reserve(kStarts);
    for (int start = 0; start < kStarts; ++start) starts.push_back(ShowFirstPicture(command(start), folder));
    const auto middle = [&](auto member) {
        std::vector<double> values;
        values.reserve(starts.size());
        for (const FirstPicture& start : starts) values.push_back(start.*member);
        std::ranges::nth_element(values, values.begin() + kStarts / 2);
        return values[kStarts / 2];
    };
    return {middle(&FirstPicture::seconds), middle(&FirstPicture::residentMiB)};
}

double ResidentMiBOf(pid_t process) {
    double size = 0, resident = 0;
    std::ifstream(Format("/proc/{}/statm", process)) >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

/// The real program, driven to the home screen and drawn there once.
double HomeScreenMiB(const std::string& config, const std::string& folder) {
    test::ChildProcess app(
        {application::ProgramFolder() + "/pomari", "--drive", "--config", config, "--data-dir", folder + "/home"},
        test::ChildProcess::Errors::Discard);
    const auto ask = [&](const std::string& command) {
        app.WriteLine(command);
        const auto answer = app.ReadLine();
        if (!answer) throw Error("The app ended instead of answering \"{}\"", command);
        return ParseJson(*answer);
    };
    for (int frames = 0; ask("step 6")["scene"] != "SchoolScene"; frames += 6) {
        if (frames > 60 * 60) throw Error("The home screen did not come");
    }
    ask(Format("step {}", kHomeFrames));
    ask("shot " + folder + "/home.png");
    const double resident = ResidentMiBOf(app.Id());
    ask("quit");
    return resident;
}

const Benchmark kStartup("startup", "First picture, cold and warm; home screen memory", [](const std::string& folder) {
    const Stage stage(folder);
    const std::string programs = application::ProgramFolder();
    const FirstPicture blank =
        Typical([&](int) { return std::vector<std::string>{programs + "/pomari-blank-window"}; }, folder);
    const FirstPicture app = Typical(
        [&](int start) {
            return std::vector<std::string>{programs + "/pomari", "--config", stage.ConfigFile(), "--data-dir",
                                            Format("{}/start-{}", folder, start)};
        },
        folder);
    Report("An empty OpenGL ES window: first picture", blank.seconds * 1000, "ms");
    Report("The app, first start with a server: first picture", app.seconds * 1000, "ms");
    Report("First picture, the app against the empty window", app.seconds / blank.seconds, "x", "< 2");

    // The driven app draws off the screen, so the empty window is measured there too.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const FirstPicture blankOffscreen =
        Typical([&](int) { return std::vector<std::string>{programs + "/pomari-blank-window"}; }, folder);
    const double home = HomeScreenMiB(stage.ConfigFile(), folder);
    Report("An empty OpenGL ES window: memory", blankOffscreen.residentMiB, "MiB");
    Report("The app on the home screen: memory", home, "MiB");
    Report("Memory, the app on the home screen beyond the empty window", home - blankOffscreen.residentMiB, "MiB",
           "< 60");
});

}  // namespace
}  // namespace pomari::bench
