/*
 * Runs queued jobs through one routine and hands their follow-ups back to the frame loop.
 * `AddQueue` only stores a job, and `QueueStart` starts `RunJobs`, which sends one job at a time
 * to a worker and waits for it. The follow-up then goes into `list`, from which `OnFrame` takes
 * one each frame.
 */
#include "toolkit/queue_thread.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"

namespace pomari::toolkit {
namespace {

const Registration<QueueThread, SceneScript> kRegistration("QueueThread");

template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

QueueThread& QueueThread::get_Proxy() {
    return self && !self->IsDoomed() ? *self : SceneObject::Create("_QueueThreadProxy").Add<QueueThread>();
}

void QueueThread::AddQueue(std::string mask, std::function<void()> async_method, Action sync_method) {
    jobs.push_back({std::move(mask), std::move(async_method), std::move(sync_method)});
}

void QueueThread::QueueStart() {
    // Follow-ups that still wait count as running too, so a call made before `list` is empty
    // starts nothing.
    if (self && !self->jobs.empty() && !self->isRun()) self->thread = self->StartRoutine(self->RunJobs());
}

void QueueThread::Stop() {
    if (!self || self->jobs.empty() || !self->isRun()) return;
    self->thread.Stop();
    // Jobs that have not begun stay in `jobs` for a later `QueueStart`.
    self->list.clear();
}

void QueueThread::OnFrame() {
    if (list.empty()) return;
    try {
        // The entry leaves the queue before it is called, so a follow-up that throws is not tried
        // again.
        TakeFirst(list)();
    } catch (const std::exception& error) {
        log::Warning("A job's follow-up failed: {}", error.what());
    }
}

Routine QueueThread::RunJobs() {
    // Checked again after each job, so jobs added during the run are taken as well.
    while (!jobs.empty()) {
        Job job = TakeFirst(jobs);
        current_mask = job.mask;
        log::Info("start: {}", current_mask);
        auto done = RunOnWorker([work = std::move(job.async_delgate), mask = job.mask] { Guard(work, mask); });
        co_await done;
        list.push_back(std::move(job.sync_delgate));
        log::Info("end");
        log::Info("剩余队列: {}", jobs.size());
    }
}

}  // namespace pomari::toolkit
