#pragma once

#include "engine/core/routine.h"
#include "loading/step_queue.h"

namespace pomari::loading {

/// A step that brings one piece of a package into memory.
class ILoadItem : public QueueStep {
public:
    void Stop() override { routines::StopAllOf(*this); }

protected:
    using QueueStep::QueueStep;

    /// The step hosts its cache's routine, so that what a stopped step was opening never reaches the cache.
    void Run(Routine routine) { routines::Start(*this, std::move(routine)); }
};

/// The steps that come before a package's scene.
class LoadQueue : public StepQueueOf<ILoadItem> {
public:
    using CompleteHandler = Event<LoadQueue&>;
    using QuitHandler = Event<LoadQueue&, const MsgEventArgs&>;

    CompleteHandler OnQueueComplete;
    /// With the failed step's message, or an empty one after `Stop`.
    QuitHandler OnQueueQuit;

private:
    void OnCompleted() override { OnQueueComplete(*this); }
    void OnQuit(const std::string& msg) override { OnQueueQuit(*this, {msg}); }
};

}  // namespace pomari::loading
