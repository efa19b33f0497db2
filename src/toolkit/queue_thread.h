#pragma once

#include <deque>
#include <functional>

#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

/// Background jobs that run one after another on a worker, each with a follow-up on the main thread. The queue itself
/// is only ever touched on the main thread.
class QueueThread : public SceneScript {
public:
    using QueueDelegate = Event<const std::string&>;

    static inline QueueDelegate isCompleted;

    /// The scene's queue, which is made on first use.
    static QueueThread& get_Proxy();

    /// `async_method` works on copies and touches no scene object.
    void AddQueue(std::string mask, std::function<void()> async_method, Action sync_method);
    /// Starts on the waiting jobs, unless the queue is still active.
    static void QueueStart();
    /// While further jobs wait: starts no more of them, and drops the follow-ups of those already begun.
    static void Stop();
    /// For a follow-up that wants to report its job to the listeners of `isCompleted`.
    void IsCompleted(const std::string& mask) { isCompleted(mask); }

private:
    struct Job {
        std::string mask;
        std::function<void()> async_delgate;
        Action sync_delgate;
    };

    void OnCreate() override { self = this; }
    void OnFrame() override;

    Routine RunJobs();
    bool isRun() const { return thread.IsRunning() || !list.empty(); }

    static inline Handle<QueueThread> self;
    std::deque<Job> jobs;
    std::deque<Action> list;  ///< The follow-ups of finished jobs, oldest first.
    RoutineHandle thread;
    std::string current_mask;
};

}  // namespace pomari::toolkit
