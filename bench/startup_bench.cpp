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
/// A start ended at its first picture can leave its last shader unstored, so filling the cache may take more than one.
constexpr int kMostFillingStarts = 5;
/// Time on the home screen before its memory is read, so that its animations have begun.
constexpr int kHomeFrames = 120;

/// Mesa keeps the shaders that it compiles in a cache on disk, from which a later start of the same program takes them.
enum class Shaders {
    /// As at a child's first start: the cache is off, so every start compiles its shaders.
    Cold,
    /// As at each start after that: earlier starts have stored them all in the cache.
    Warm,
};

using Command = std::function<std::vector<std::string>()>;

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The shaders stored in a cache folder, not counting Mesa's index of them.
std::ptrdiff_t StoredShaders(const std::string& cacheFolder) {
    if (!std::filesystem::exists(cacheFolder)) return 0;
    return std::ranges::count_if(std::filesystem::recursive_directory_iterator(cacheFolder), [](const auto& entry) {
        return entry.is_regular_file() && entry.path().filename() != "index";
    });
}

struct FirstPicture {
    double seconds = 0;
    double residentMiB = 0;
};

/// Starts the program with the probe that ends it at its first picture, in the environment that `shaders` asks for.
FirstPicture ShowFirstPicture(const std::vector<std::string>& command, const std::string& folder, Shaders shaders) {
    const std::string note = folder + "/first-picture";
    std::filesystem::remove(note);
    setenv("POMARI_FIRST_PICTURE", note.c_str(), 1);
    if (shaders == Shaders::Cold) {
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    } else {
        // A cache of the benchmark's own, which no other program fills or empties.
        setenv("MESA_SHADER_CACHE_DIR", (folder + "/shaders").c_str(), 1);
    }
    setenv("LD_PRELOAD", (application::ProgramFolder() + "/pomari-first-picture.so").c_str(), 1);
    const double start = MonotonicSeconds();
    test::ChildProcess program(command, test::ChildProcess::Errors::Discard);
    unsetenv("LD_PRELOAD");
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    unsetenv("MESA_SHADER_CACHE_DIR");
    program.Wait();

    double shownAt = 0, bytes = 0;
    if (!(std::ifstream(note) >> shownAt >> bytes)) throw Error("{} showed no picture", command.front());
    return {shownAt / 1e9 - start, bytes / (1 << 20)};
}

/// The middle one of several starts, each from nothing but the shader cache that `shaders` asks for.
FirstPicture Typical(const Command& command, const std::string& folder, Shaders shaders) {
    for (int filling = 0; shaders == Shaders::Warm; ++filling) {
        if (filling == kMostFillingStarts) throw Error("{} went on storing shaders", command().front());
        const std::ptrdiff_t stored = StoredShaders(folder + "/shaders");
        ShowFirstPicture(command(), folder, shaders);
        if (StoredShaders(folder + "/shaders") == stored) break;
    }

    std::vector<FirstPicture> starts;
    starts.reserve(kStarts);
    for (int start = 0; start < kStarts; ++start) starts.push_back(ShowFirstPicture(command(), folder, shaders));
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
    const Command blank = [&] { return std::vector<std::string>{programs + "/pomari-blank-window"}; };
    int started = 0;
    const Command app = [&] {
        return std::vector<std::string>{programs + "/pomari", "--config", stage.ConfigFile(), "--data-dir",
                                        Format("{}/start-{}", folder, started++)};
    };
    // What the cache holds is each row's to say, whatever this process was given.
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    unsetenv("MESA_GLSL_CACHE_DISABLE");
    for (const auto& [shaders, name] : {std::pair{Shaders::Cold, "cold"}, std::pair{Shaders::Warm, "warm"}}) {
        const FirstPicture window = Typical(blank, folder, shaders), ours = Typical(app, folder, shaders);
        Report(Format("First picture, {}: an empty OpenGL ES window", name), window.seconds * 1000, "ms");
        Report(Format("First picture, {}: the app from an empty data folder", name), ours.seconds * 1000, "ms");
        Report(Format("First picture, {}: the app against the empty window", name), ours.seconds / window.seconds, "x",
               "< 2");
    }

    // The driven app draws off the screen, so the empty window is measured there too.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const FirstPicture blankOffscreen = Typical(blank, folder, Shaders::Warm);
    const double home = HomeScreenMiB(stage.ConfigFile(), folder);
    Report("An empty OpenGL ES window: memory", blankOffscreen.residentMiB, "MiB");
    Report("The app on the home screen: memory", home, "MiB");
    Report("Memory, the app on the home screen beyond the empty window", home - blankOffscreen.residentMiB, "MiB",
           "< 60");
});

}  // namespace
}  // namespace pomari::bench
