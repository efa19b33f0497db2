/*
 * Runs jobs on worker threads that start on demand, and actions on the thread that calls
 * `RunQueued` or `Shutdown`. Both wait as a `Task`, whose `Activity` is counted from queueing
 * until the task is destroyed. A job that queues an action does so before its own task ends, so
 * `Activity::Any` stays true across the handover.
 */
#include "engine/core/dispatcher.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace pomari {
namespace {

std::atomic<int> activities = 0;
std::atomic<bool> stopping = false;

struct Task {
    std::function<void()> run;
    Activity activity;
};

std::mutex mainMutex;
std::vector<Task> mainQueue;

class WorkerPool {
public:
    ~WorkerPool() { Join(); }

    void Add(std::function<void()> job) {
        const std::lock_guard lock(mutex);
        jobs.push_back({std::move(job)});
        // Compared with the number of jobs, because a notified worker counts as idle until it
        // wakes: with one idle and two jobs waiting, a second starts. None starts during `Join`,
        // which walks `workers` without the lock.
        if (!joining && jobs.size() > idle && workers.size() < dispatcher::kMaxWorkers) {
            workers.emplace_back([this] { Work(); });
        }
        wake.notify_one();
    }

    void Join() {
        SetJoining(true);
        for (std::thread& worker : workers) worker.join();
        workers.clear();
        SetJoining(false);
    }

private:
    void SetJoining(bool value) {
        const std::lock_guard lock(mutex);
        joining = value;
        wake.notify_all();
    }

    void Work() {
        while (const std::optional<Task> job = Take()) Guard(job->run);
    }

    std::optional<Task> Take() {
        std::unique_lock lock(mutex);
        ++idle;
        wake.wait(lock, [this] { return joining || !jobs.empty(); });
        --idle;
        // Workers leave only once the queue is empty, so `Join` also finishes jobs that running
        // jobs add.
        if (jobs.empty()) return std::nullopt;
        Task job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> jobs;
    std::vector<std::thread> workers;
    size_t idle = 0;
    bool joining = false;
};

// Declared after the main queue, so it is destroyed first and its last jobs can still queue
// actions.
WorkerPool pool;

std::vector<Task> TakeMainQueue() {
    const std::lock_guard lock(mainMutex);
    // Emptied in one go, so that actions run without the lock and may queue more, which wait for
    // the next call.
    return std::exchange(mainQueue, {});
}

}  // namespace

Activity::Activity() { ++activities; }
Activity::~Activity() { --activities; }
bool Activity::Any() { return activities > 0; }

namespace dispatcher {

void RunAsync(std::function<void()> job) { pool.Add(std::move(job)); }

void QueueOnMainThread(std::function<void()> action) {
    const std::lock_guard lock(mainMutex);
    mainQueue.push_back({std::move(action)});
}

// On Linux the main thread's id equals the process id.
bool IsMainThread() { return gettid() == getpid(); }

void RunQueued() {
    for (const Task& task : TakeMainQueue()) Guard(task.run);
}

void Shutdown() {
    stopping = true;
    // Actions may start jobs and jobs may queue actions, so this repeats until a join leaves no
    // action behind.
    while (true) {
        pool.Join();
        const std::vector<Task> tasks = TakeMainQueue();
        if (tasks.empty()) break;
        for (const Task& task : tasks) Guard(task.run);
    }
    // Whatever quitting starts after this runs to its end, until the next wait.
    stopping = false;
}

bool IsStopping() { return stopping; }

}  // namespace dispatcher
}  // namespace pomari
