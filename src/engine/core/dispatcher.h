#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/pending.h"

namespace pomari {

/// While one exists, something outside the frame loop is under way, so a driven app keeps to real time.
class Activity {
public:
    Activity();
    Activity(const Activity&) : Activity() {}
    Activity& operator=(const Activity&) = default;
    ~Activity();

    static bool Any();
};

/// The worker threads, and the way back from them to the main thread.
namespace dispatcher {

constexpr int kMaxWorkers = 8;

/// Runs a job on a worker. The job works on copies and touches no scene object.
void RunAsync(std::function<void()> job);
/// Runs an action at the start of the next frame, in the order queued. Any thread may call it.
void QueueOnMainThread(std::function<void()> action);
bool IsMainThread();

/// Runs the queued actions. Only the frame loop calls it.
void RunQueued();
/// Finishes every job, and whatever the jobs queue, and joins the workers.
void Shutdown();
/// True while `Shutdown` waits for the jobs, at quit: a long job, such as decoding a picture, may end early then, with
/// an error, since nobody will see its result.
bool IsStopping();

}  // namespace dispatcher

/// Runs `work` on a worker and gives its result, or its exception, to the routine that awaits it.
template <class Work>
auto RunOnWorker(Work work) {
    auto produce = [work = std::move(work)]() mutable {
        if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
            work();
            return std::monostate{};
        } else {
            return work();
        }
    };
    using Result = decltype(produce());
    Pending<Result> pending;
    // The worker moves its share of the result away, so that the result is only ever destroyed on the main thread.
    dispatcher::RunAsync([produce = std::move(produce), share = std::make_shared<Pending<Result>>(pending)]() mutable {
        std::shared_ptr<Result> result;
        std::exception_ptr failure;
        try {
            result = std::make_shared<Result>(produce());
        } catch (...) {
            failure = std::current_exception();
        }
        dispatcher::QueueOnMainThread(
            [share = std::move(share), result = std::move(result), failure = std::exchange(failure, nullptr)] {
                failure ? share->Fail(failure) : share->Resolve(std::move(*result));
            });
    });
    return pending;
}

}  // namespace pomari
