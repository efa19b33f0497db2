/*
 * Has ffmpeg make a short test video with sound, plays it in an offscreen window at the game's
 * frame rate, and reports the main thread's work and whether playback keeps to time.
 */
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "benchmark.h"
#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"

namespace pomari::bench {
namespace {

constexpr int kSeconds = 4;

// Processor time of the calling thread alone, so sleeping and work on other threads do not count.
// 2 s and 500,000,000 ns give 2500 ms.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

const Benchmark kVideo("video", "A 720p video: main-thread work, and keeping to time", [](Engine& engine) {
    const std::string file = application::Current().dataFolder + "/video.mp4";
    const std::string command = Format(
        "ffmpeg -v error -f lavfi -i testsrc2=1280x720:30:{0} -f lavfi -i sine=d={0} "
        "-pix_fmt yuv420p -preset veryfast '{1}'",
        kSeconds, file);
    if (std::system(command.c_str()) != 0) throw Error("ffmpeg failed");

    const Window window("Benchmark", Window::Mode::Offscreen);
    // Without a rectangle its pictures are handed to the graphics side, but nothing is rasterised.
    auto& player = SceneObject::Create("video").Add<VideoPlayer>();
    // Stepping on until the playback time leaves 0 keeps opening the file out of the measurement.
    player.Open(file);
    while (player.IsPlaying() && player.CurrentTime() == 0) engine.Step();

    int frames = 0;
    const double workBefore = ThreadMilliseconds();
    for (auto due = std::chrono::steady_clock::now(); player.IsPlaying(); ++frames) {
        engine.Step();
        DrawScreen();
        // `due` advances by a fixed amount rather than from the current time, so a late frame is
        // made up by shorter sleeps after it.
        std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / game_time::kFramesPerSecond));
    }
    Report("A 720p video, main-thread work a frame", (ThreadMilliseconds() - workBefore) / frames, "ms", "< 2");
    // Game time played over the video's length: at a tick of 1/60 s, 240 frames for 4 s give 1,
    // and a video that lags gives more.
    Report("A 720p video, time taken for each second of it", frames * game_time::kTick / kSeconds, "s", "1");
});

}  // namespace
}  // namespace pomari::bench
