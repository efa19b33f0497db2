/*
 * Keeps the started routines in `runs` and drives them frame by frame. `Start` runs one at once up
 * to its first wait; `ResumeAll` later asks the innermost call of each whether its wait is over,
 * and if so runs the chain of calls on until it waits again or ends. Awaiting a routine links its
 * frame as `callee`, and its end unlinks it.
 */
#include "engine/core/routine.h"

#include <memory>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/log.h"

namespace pomari {
namespace {

// Keeps the rounding of a float from adding a frame to a wait that is a whole number of ticks.
constexpr double kTimeTolerance = 1e-4;

// An `Object`, so that a `RoutineHandle` reads as not running once the run is erased.
class Run final : public Object {
public:
    Run(Object& host, Routine routine) : host(host), routine(std::move(routine)) {}

    bool IsRunning() const { return !stopped; }
    bool IsFinished() const { return stopped && !executing; }
    bool IsHostedBy(const Object& object) const { return host.Get() == &object; }

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it executes, so `Resume` calls this again
        // afterwards. The exchange empties `routine` before the destructors of the coroutine's
        // locals run, which may call `Stop` themselves.
        if (!executing) std::exchange(routine, std::nullopt);
    }

    void Resume() {
        // Keeps a routine that `Start` has just run from being resumed again by `ResumeAll` in the
        // same frame.
        if (stopped || executing || resumedInFrame == game_time::Frame()) return;
        executing = true;
        if (!Guard([this] { Execute(); })) stopped = true;
        executing = false;
        if (stopped) Stop();
    }

private:
    /// The call that runs next, or null when an object that the routine depends on is gone.
    RoutineFrame* Innermost() const {
        if (!host) return nullptr;
        for (RoutineFrame* frame = &routine->Frame();; frame = frame->callee) {
            // One lost object anywhere in the chain ends the whole routine, its callers included.
            if (frame->self && !*frame->self) return nullptr;
            if (!frame->callee) return frame;
        }
    }

    void Execute() {
        RoutineFrame* frame = Innermost();
        if (frame && frame->wait && !frame->wait->IsOver()) return;
        resumedInFrame = game_time::Frame();
        for (; frame; frame = Innermost()) {
            frame->wait = nullptr;
            // Comes back when the call waits, when it has awaited another routine, which
            // `Innermost` then finds, or when it is done.
            frame->coroutine.resume();
            if (frame->wait) return;
            if (!frame->coroutine.done()) continue;
            if (frame->caller) {
                // The caller goes on in this same frame, and its `await_resume` takes the result
                // or rethrows the failure.
                frame->caller->callee = nullptr;
            } else if (frame->failure) {
                // No caller is left to catch it, so it goes to the `Guard` in `Resume`, which logs
                // it.
                std::rethrow_exception(frame->failure);
            } else {
                break;
            }
        }
        stopped = true;
    }

    Handle<Object> host;
    std::optional<Routine> routine;
    std::optional<uint64_t> resumedInFrame;
    bool executing = false;
    bool stopped = false;
};

// Held by pointer, so that an executing run stays in place when it starts another and the list
// grows.
std::vector<std::unique_ptr<Run>> runs;

}  // namespace

Seconds::Seconds(float seconds) : end(game_time::Now() + seconds - kTimeTolerance) {}
bool Seconds::IsOver() { return game_time::Now() >= end; }

UnscaledSeconds::UnscaledSeconds(float seconds) : end(game_time::UnscaledNow() + seconds - kTimeTolerance) {}
bool UnscaledSeconds::IsOver() { return game_time::UnscaledNow() >= end; }

bool RoutineHandle::IsRunning() const { return run && run.As<Run>()->IsRunning(); }

void RoutineHandle::Stop() const {
    if (run) run.As<Run>()->Stop();
}

namespace routines {

RoutineHandle Start(Object& host, Routine routine) {
    Run& run = *runs.emplace_back(std::make_unique<Run>(host, std::move(routine)));
    run.Resume();
    return RoutineHandle(run);
}

// Both loops go by index, because running or ending a routine may start others.

void StopAllOf(const Object& host) {
    for (size_t i = 0, count = runs.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (runs[i]->IsHostedBy(host)) runs[i]->Stop();
    }
}

void ResumeAll() {
    // The count is fixed first, as routines started meanwhile have already had their turn in
    // `Start`.
    for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->Resume();  // NOLINT(modernize-loop-convert)
    // `Stop` has already destroyed the coroutines of finished runs, so none of their code runs
    // while the list is being changed.
    std::erase_if(runs, [](const auto& run) { return run->IsFinished(); });
}

}  // namespace routines
}  // namespace pomari
