#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/window.h"
#include "host/desktop_app.h"

namespace pomari::bench {

class Stage;

/// The app in this process, in a window on the stage's display, played in real time as the desktop plays it, and
/// tapped the way a child taps. It times every frame.
class Tour {
public:
    /// The app's own, since the tour paces the app's steps by it.
    using Clock = host::DesktopApp::Clock;

    struct Frame {
        double stepMs = 0;   ///< The engine's steps, without drawing.
        double wholeMs = 0;  ///< The steps, drawing and showing the picture.
        Clock::time_point start;
        Clock::time_point shown;
        double gameTime = 0;  ///< After the steps.
    };

    Tour(const Stage& stage, const std::string& dataFolder);
    ~Tour();

    /// One picture, with the steps that are due before it.
    Frame Play();
    /// Otherwise each picture has one step, as soon as it can, but in real time while work is under way.
    void SetRealTime(bool isRealTime) { realTime = isRealTime; }
    /// Plays for that long and gives the frames.
    std::vector<Frame> PlayFor(double seconds);
    /// Plays until the condition holds; throws after `maxSeconds`.
    void PlayUntil(const std::function<bool()>& condition, const std::string& what, double maxSeconds = 60);
    /// Plays until that scene is up, with nothing loading and no transition left.
    void Reach(const std::string& scene);

    /// Waits until the object whose path ends so can be tapped, and gives the point, in the engine's screen
    /// coordinates.
    Vec2 WaitForTap(const std::string& path);
    /// Presses and lets go in the next frame.
    static void TapAt(Vec2 point);
    /// Waits for the object, taps it, and plays two frames.
    void Tap(const std::string& path);
    void PressBack();
    /// Presses, moves over several frames, and lets go.
    void Drag(Vec2 from, Vec2 to);

    /// Reports the 99th percentile of the steps and the 95th of whole frames, and the worst frame.
    static void ReportScreen(const std::string& screen, const std::vector<Frame>& frames);
    /// Plays a screen for a while and reports it.
    void Measure(const std::string& screen, double seconds);

private:
    std::optional<Window> window;  // Declared first, because the app's last callbacks may still draw.
    std::optional<host::DesktopApp> app;
    Clock::time_point due;
    bool realTime = true;
};

double Percentile(std::vector<double> values, double part);

}  // namespace pomari::bench
