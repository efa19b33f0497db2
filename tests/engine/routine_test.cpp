/*
 * Checks when coroutines resume, what ends them, how results and exceptions travel, and how work
 * moves between the main thread and the workers. Routines advance as the tests step frames, so
 * counts can be exact; worker jobs run in real time and have to be waited for.
 */
#include <atomic>
#include <thread>

#include "engine/core/dispatcher.h"
#include "engine/core/game_time.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

using testing::ElementsAre;

/// Counts once a frame, and holds `token` for as long as it exists.
Routine Count(int* count, [[maybe_unused]] std::shared_ptr<int> token = nullptr, Action each = {}) {
    while (true) {
        each();
        ++*count;
        co_await NextFrame();
    }
}

RoutineOf<int> Double(int value) {
    // Even a wait of zero seconds takes one frame, so each call costs exactly one step.
    co_await Seconds(0);
    if (value < 0) throw std::domain_error("negative");
    co_return value * 2;
}

class RoutineTest : public test::EngineTest {
protected:
    const Handle<SceneScript> host = Spawn();
    int count = 0;
};

TEST_F(RoutineTest, AWaitTakesWholeTicksAtLeastOneAndStandsStillDuringAPause) {
    // At 60 ticks a second, 0.1 is 6 frames; rounding errors must not make it 7.
    for (const auto& [seconds, frames] : {std::pair{0.0f, 1}, {0.1f, 6}, {1.0f, 60}, {20.0f, 1200}}) {
        const RoutineHandle timer = host->After(seconds, {});
        Step(frames - 1);
        EXPECT_TRUE(timer.IsRunning()) << seconds;
        Step();
        EXPECT_FALSE(timer.IsRunning()) << seconds;
    }

    const RoutineHandle timer = host->After(0.1f, {});
    game_time::SetScale(0);
    Step(100);
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(RoutineTest, ARoutineEndsWithItsHostOrItsDeactivationAndFreesWhatItHeld) {
    const auto token = std::make_shared<int>();
    host->StartRoutine(Count(&count, token));
    // A routine runs up to its first wait as soon as it is started.
    EXPECT_EQ(count, 1);
    host->Owner().SetActive(false);
    host->Owner().SetActive(true);
    Step(3);
    EXPECT_EQ(count, 1);

    host->StartRoutine(Count(&count, token));
    host->Owner().Destroy();
    Step();
    // Read only after a step, since the routine may still run in the frame of the destruction.
    const int last = count;
    Step(3);
    EXPECT_EQ(count, last);
    // The test's own reference is the last one, so the coroutine frames are gone.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfGoesOnToItsNextWait) {
    host->StartRoutine(Count(&count, nullptr, {host, [&] {
                                                   if (count == 2) host->StopAllRoutines();
                                               }}));
    Step(10);

    // The stop comes in the third round, before the increment; the round still finishes, and the
    // wait ends it.
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, AMethodEndsWithItsObjectWhoeverHostsIt) {
    struct Service : Object {
        Routine Run(int* ticks) {
            while (true) *ticks += co_await Double(step);
        }
        int step = 1;
    };
    auto service = std::make_unique<Service>();
    host->StartRoutine(service->Run(&count));
    Step(2);
    service.reset();
    Step(2);

    // Each frame adds Double(1) = 2, so two frames give 4, and nothing is added after the service
    // is gone.
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, AnAwaitedRoutinePassesOnItsResultOrItsException) {
    // The target is a parameter, not a capture: the lambda is gone after this statement, while
    // parameters live in the coroutine.
    host->StartRoutine([](int* result) -> Routine {
        *result = co_await Double(4);
        try {
            co_await Double(-1);
        } catch (const std::domain_error&) {
            *result += 1;
        }
        co_await Double(-1);
        *result = 0;
    }(&count));
    Step(5);

    // 8 from the first call and 1 from the caught exception; the uncaught one ends the routine
    // before the reset to 0.
    EXPECT_EQ(count, 9);
    EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(RoutineTest, WorkRunsOffTheMainThreadAndItsResultOrErrorComesBack) {
    const RoutineHandle routine = host->StartRoutine([](int* result) -> Routine {
        *result = co_await RunOnWorker([] { return dispatcher::IsMainThread() ? -1 : 7; });
        co_await RunOnWorker([] { throw std::runtime_error("from a worker"); });
    }(&count));
    EXPECT_EQ(count, 0);
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));

    EXPECT_EQ(count, 7);
    EXPECT_THAT(TakeErrors(), ElementsAre("from a worker"));
}

TEST_F(RoutineTest, AtMostEightJobsRunAtOnceAndAllAreFinishedBeforeExit) {
    std::atomic<int> running = 0, tooMany = 0;
    for (int i = 0; i < 30; ++i) {
        dispatcher::RunAsync([&] {
            tooMany += ++running > 8;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --running;
            // `count` is a plain int, so it is only touched on the main thread.
            dispatcher::QueueOnMainThread([&] { ++count; });
        });
    }
    // Ends the engine, which must finish the jobs and their queued calls before the counts are
    // read.
    engine.reset();

    EXPECT_EQ(count, 30);
    EXPECT_EQ(tooMany, 0);
}

}  // namespace
}  // namespace pomari
