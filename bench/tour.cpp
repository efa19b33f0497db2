/*
 * Runs the desktop app inside the benchmark's own process and plays it frame by frame, timing each
 * one. Waiting, tapping, dragging and measuring all go through Play, which handles window events,
 * runs the steps that are due and shows the picture. Input is fed between frames and needs a later
 * Play to take effect. Conditions are tested between frames too, so they see the scene at rest.
 */
#include "tour.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "benchmark.h"
#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "host/configuration.h"
#include "host/scene_tree.h"
#include "loading/loading_ctrl.h"
#include "loading/transitions/transition_behaviour.h"
#include "stage.h"

namespace pomari::bench {
namespace {

double MillisecondsBetween(Tour::Clock::time_point from, Tour::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

// Takes a copy because nth_element reorders it. The nearest rank is picked without interpolating:
// for 100 values and part 0.95, lround(94.05) gives index 94. `part` must lie between 0 and 1, or
// the iterator leaves the range; no values give 0.
double Percentile(std::vector<double> values, double part) {
    if (values.empty()) return 0;
    const auto at = values.begin() + std::lround(part * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

Tour::Tour(const Stage& stage, const std::string& dataFolder) {
    host::Options options;
    options.dataFolder = dataFolder;
    options.configFile = stage.ConfigFile();
    app.emplace(options, host::Configuration::Read(options.configFile));
    window.emplace("Pomari", Window::Mode::Shown);
    // Set last, so that the time spent building the app and window does not count as overdue
    // steps.
    due = Clock::now();
}

Tour::~Tour() { app.reset(); }

Tour::Frame Tour::Play() {
    if (realTime || Activity::Any()) std::this_thread::sleep_until(due);
    // Taken after the sleep, so waiting for the due time is in neither stepMs nor wholeMs.
    Frame frame{.start = Clock::now()};
    // Drops any backlog or remaining wait, so the steps are counted from this frame's start.
    if (!realTime) due = frame.start;
    window->PollEvents();
    app->StepsDue(due, frame.start);
    const auto stepped = Clock::now();
    window->Present();
    frame.shown = Clock::now();
    frame.stepMs = MillisecondsBetween(frame.start, stepped);
    frame.wholeMs = MillisecondsBetween(frame.start, frame.shown);
    frame.gameTime = game_time::Now();
    return frame;
}

std::vector<Tour::Frame> Tour::PlayFor(double seconds) {
    std::vector<Frame> frames;
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
        frames.push_back(Play());
    }
    return frames;
}

void Tour::PlayUntil(const std::function<bool()>& condition, const std::string& what, double maxSeconds) {
    // The condition is tested before the first frame and before the deadline: if it holds already,
    // nothing is played, and if it comes true in a frame that overruns, that still counts.
    for (const auto end = Clock::now() + std::chrono::duration<double>(maxSeconds); !condition(); Play()) {
        if (Clock::now() > end) throw Error("Waited in vain for {} in {}", what, Scene::Name());
    }
}

void Tour::Reach(const std::string& scene) {
    PlayUntil(
        [&] {
            return Scene::Name() == scene && !loading::LoadingCtrl::getInstance().IsLoading &&
                   !SceneObject::FindFirst<loading::TransitionBehaviour>();
        },
        scene);
}

Vec2 Tour::WaitForTap(const std::string& path) {
    Json found;
    PlayUntil(
        [&] {
            for (const Json& object : host::DescribeSceneTree()) {
                // The added slashes make whole path parts match: "Box/btnNext" fits "btnNext", but
                // "Box/bigbtnNext" does not. A match without a tap point is passed over.
                if (("/" + object["path"].get<std::string>()).ends_with("/" + path) && object.contains("tap")) {
                    found = object["tap"];
                    return true;
                }
            }
            return false;
        },
        "a way to tap " + path);
    // Turns the y axis over: on a screen 720 high, a tap at y 100 becomes 620.
    return {found[0].get<float>(), screen::Size().y - found[1].get<float>()};
}

void Tour::TapAt(Vec2 point) {
    pointer::FeedDown(point);
    pointer::FeedUp(point);
}

void Tour::Tap(const std::string& path) {
    TapAt(WaitForTap(path));
    for (int frame = 0; frame < 2; ++frame) Play();
}

void Tour::Drag(Vec2 from, Vec2 to) {
    constexpr int kFrames = 10;
    pointer::FeedDown(from);
    for (int frame = 1; frame <= kFrames; ++frame) {
        Play();
        // The press gets a frame of its own before the first move. Going from x 100 to 300, the
        // third move is at 160 and the tenth exactly at `to`.
        pointer::FeedMove(glm::mix(from, to, static_cast<float>(frame) / kFrames));
    }
    pointer::FeedUp(to);
    for (int frame = 0; frame < 2; ++frame) Play();
}

void Tour::PressBack() {
    keyboard::FeedBack();
    Play();
}

void Tour::ReportScreen(const std::string& screen, const std::vector<Frame>& frames) {
    std::vector<double> steps, whole;
    for (const Frame& frame : frames) {
        steps.push_back(frame.stepMs);
        whole.push_back(frame.wholeMs);
    }
    Report(screen + ": steps a frame, 99th percentile", Percentile(steps, 0.99), "ms", "< 2");
    Report(screen + ": whole frames, 95th percentile", Percentile(whole, 0.95), "ms", "< 16.7");
}

void Tour::Measure(const std::string& screen, double seconds) { ReportScreen(screen, PlayFor(seconds)); }

}  // namespace pomari::bench
