/*
 * Runs the engine frame by frame under a test's control, with input fed straight to the pointer.
 * Log entries are gathered from before the engine starts until after it is gone, and errors left
 * over fail the test. Game time moves only with `Step`, on which the waiting, tapping and dragging
 * helpers are built.
 */
#include "support/engine_test.h"

#include <cmath>
#include <thread>

#include "engine/core/dispatcher.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace pomari::test {

EngineTest::EngineTest() {
    // Hooked up before the engine is made, so that errors from its start count too. The random
    // seed is also fixed first, to make runs repeatable.
    log::Hook().Add({&owner, [this](const LogEntry& entry) {
                         logText += entry.text + "\n";
                         if (entry.IsFault()) errors.push_back(entry.text);
                     }});
    random::Seed(1);
    engine.emplace(Environment{.dataFolder = dataFolder.Path(), .isUnattended = true});
    resources::SetSource(std::make_shared<FolderSource>(extraAssets.Path(), resources::Source()));
}

EngineTest::~EngineTest() {
    // The engine goes first, so that what it logs while shutting down is still among the errors
    // checked below.
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) engine->Step();
}

// Rounds to the nearest whole tick, so less than half a tick steps no frame.
void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / game_time::kTick))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (const double end = game_time::UnscaledNow() + maxSeconds; !condition(); Step()) {
        if (game_time::UnscaledNow() > end) return false;
        // Game time would otherwise run far ahead of work on other threads, and the limit would
        // pass before that work had a fair chance to finish.
        if (Activity::Any()) std::this_thread::sleep_for(std::chrono::duration<float>(game_time::kTick));
    }
    return true;
}

void EngineTest::Tap(Vec2 point) {
    // Press and release are fed with no step between them, so both await the same frame.
    pointer::FeedDown(point);
    pointer::FeedUp(point);
    Step(2);
}

void EngineTest::Tap(std::string_view path) {
    const Handle<SceneObject> object = SceneObject::Find(path);
    ASSERT_TRUE(object) << path << " is not shown";
    Tap(Apply(Canvas::ToScreen(*object), object->LocalRect().Center()));
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    pointer::FeedDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        // With 10 frames the moves land at 0.1, 0.2 and so on up to 1.0 of the way, so the last
        // one is exactly at `to`. With 0 frames there is no move, only a press and a release.
        pointer::FeedMove(glm::mix(from, to, static_cast<float>(frame) / frames));
    }
    pointer::FeedUp(to);
    Step(2);
}

void EngineTest::OpenWindow() {
    if (!window) window.emplace("Test", Window::Mode::Offscreen);
}

Bitmap EngineTest::Screenshot() {
    OpenWindow();
    return CaptureScreen();
}

Handle<SceneObject> EngineTest::Build(std::string_view json, Handle<SceneObject> parent) {
    return Template::Decode({*resources::Source(), "test", std::string(json)})->Instantiate(parent);
}

}  // namespace pomari::test
