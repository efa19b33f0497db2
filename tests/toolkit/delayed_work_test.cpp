/*
 * Tests two ways to put work off: AsyncEvent, which calls back after a stretch of game time, and
 * QueueThread, which runs jobs on another thread and their follow-ups afterwards. Calls leave a
 * mark in notes, so its text shows which of them ran and in what order.
 */
#include <future>

#include "engine/core/dispatcher.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "toolkit/async_event.h"
#include "toolkit/queue_thread.h"

namespace pomari::toolkit {
namespace {

class DelayedWorkTest : public test::EngineTest {
protected:
    Action Note(char mark) {
        return {&owner, [this, mark] { notes += mark; }};
    }

    std::string notes;
};

TEST_F(DelayedWorkTest, CallsComeInGameTimeUnlessStoppedOrTheSceneIsLeft) {
    AddAsset("Scenes/Next.json", R"({"objects": []})");
    const auto camera = Build(R"({"name": "camera", "components": {"Camera": {}}})");
    AsyncEvent::reference().Create(Note('a'), 0.5f, {&owner, [this](bool done) { notes += done ? '+' : '-'; }}, true);
    AsyncEvent::reference().Create(Note('b'), 0.5f, true).Stop();
    // Due at 2 s, but the scene is left after 0.5 s of game time. The 3 s stepped in the next
    // scene would reveal it if it had survived.
    AsyncEvent::reference().Creates(Note('c'), 2, true);
    EXPECT_TRUE(camera->Get<AsyncEvent>());

    game_time::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(notes, "");
    game_time::SetScale(1);
    StepSeconds(0.5f);
    EXPECT_EQ(notes, "a+");

    Scene::Load("Next");
    Step();
    AsyncEvent::reference().Create(Note('d'), 1, true);
    StepSeconds(3);
    EXPECT_EQ(notes, "a+d");
}

TEST_F(DelayedWorkTest, TheComponentRemovesItselfWhenIdleButNeverBeforeAPendingCall) {
    Handle<AsyncEvent> timer = AsyncEvent::reference();
    timer->Create(Note('a'), 1, true);
    StepSeconds(10);
    timer->Create(Note('b'), 1, true);
    // The last Create came at 10 s and the component goes between 29.9 s and 30.1 s, so its 20 s
    // count from Create and not from the call at 11 s.
    StepSeconds(19.9f);
    EXPECT_TRUE(timer);
    StepSeconds(0.2f);
    EXPECT_FALSE(timer);

    timer = AsyncEvent::reference();
    // This call outlasts the 20 s, so the component has to stay for it and may go right after.
    timer->Create(Note('d'), 30, true);
    timer->Create(Note('c'), 1, true);
    StepSeconds(30.1f);
    EXPECT_EQ(notes, "abcd");
    EXPECT_FALSE(timer);
}

TEST_F(DelayedWorkTest, JobsRunInOrderOffTheMainThreadAndFailuresStopNothing) {
    std::string worked;
    // A mark turns into '!' if the work runs on the main thread. It is captured by copy since the
    // parameter is gone when the job runs.
    const auto work = [&](char mark) { return [&, mark] { worked += dispatcher::IsMainThread() ? '!' : mark; }; };
    QueueThread::isCompleted.Add({&owner, [this](const std::string& mask) { notes += mask; }});
    QueueThread& queue = QueueThread::get_Proxy();
    queue.AddQueue("1", work('1'), [] { throw std::runtime_error("bad follow-up"); });
    queue.AddQueue("2", [] { throw std::runtime_error("bad work"); }, Note('2'));
    queue.AddQueue("3", work('3'), [] { QueueThread::get_Proxy().IsCompleted("3"); });
    QueueThread::QueueStart();
    // A second start must not run a job twice, or worked would hold more than "13".
    QueueThread::QueueStart();

    // Job 1 adds nothing because its follow-up throws, job 2 gets its follow-up although its work
    // threw, and job 3 reports "3" through isCompleted.
    ASSERT_TRUE(StepUntil([&] { return notes == "23"; }));
    EXPECT_EQ(worked, "13");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bad work")));
}

TEST_F(DelayedWorkTest, StopAbandonsTheJobAtWorkAndLeavesTheOthersWaiting) {
    std::promise<void> release;
    // The gate holds the job at work while Stop is called. The future is shared because a plain
    // one cannot be copied along with the lambda.
    QueueThread::get_Proxy().AddQueue("1", [gate = release.get_future().share()] { gate.wait(); }, Note('1'));
    QueueThread::get_Proxy().AddQueue("2", [] {}, Note('2'));
    QueueThread::QueueStart();
    QueueThread::Stop();
    // The job has to be let go before the wait below, which needs its thread to finish.
    release.set_value();
    ASSERT_TRUE(StepUntil([] { return !Activity::Any(); }));
    Step(5);
    EXPECT_EQ(notes, "");

    QueueThread::QueueStart();
    EXPECT_TRUE(StepUntil([&] { return notes == "2"; }));
}

}  // namespace
}  // namespace pomari::toolkit
