#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "loading/msg_const.h"

namespace pomari::loading {

class QueueStep;
using ItemCompleteHandler = Event<QueueStep&, const MsgEventArgs&>;

/// One step of a `StepQueue`. It reports once, from inside `Begin` or later. Its routines and listeners end with it.
class QueueStep : public Object {
public:
    virtual void Begin() = 0;
    /// Called on every step of a queue that is stopped, whether it has begun or not.
    virtual void Stop() {}
    /// Whether the queue goes on after this step has failed.
    bool CanSkinException() const { return canSkinException; }

    ItemCompleteHandler OnComplete;
    ItemCompleteHandler OnException;

protected:
    explicit QueueStep(bool canSkin) : canSkinException(canSkin) {}

    void Complete() { OnComplete(*this, {}); }
    void Fail(std::string msg) { OnException(*this, {std::move(msg)}); }

    bool canSkinException;
};

/// Runs steps strictly one after another. When it ends it drops them, at the end of the frame, so a step can go on
/// after reporting; and whoever hears of the end may destroy the queue.
class StepQueue : public Object {
public:
    void Start();
    void Stop();

    bool IsRuning = false;

protected:
    void Add(std::shared_ptr<QueueStep> step);
    /// Null past the last step.
    QueueStep* CurrentStep() const { return runIndex < queueList.size() ? queueList[runIndex].get() : nullptr; }

    virtual void OnCompleted() = 0;
    virtual void OnQuit(const std::string& msg) = 0;
    virtual void OnStopped() { OnQuit({}); }
    /// After the step's `Begin` has returned, which for a quick step is after its completion.
    virtual void OnStepBegun(QueueStep& /*step*/) {}
    virtual void OnStepCompleted(QueueStep& /*step*/) {}

private:
    void RunStep();
    void RunNextStep();
    void HandleComplete(QueueStep& step, const MsgEventArgs& result);
    void HandleException(QueueStep& step, const MsgEventArgs& result);
    void End();

    std::vector<std::shared_ptr<QueueStep>> queueList;
    size_t runIndex = 0;
};

/// A queue whose steps are of one class.
template <std::derived_from<QueueStep> Step>
class StepQueueOf : public StepQueue {
public:
    void AddItem(std::shared_ptr<Step> item) { Add(std::move(item)); }
    Step* GetCurQueueItem() const { return static_cast<Step*>(CurrentStep()); }
};

}  // namespace pomari::loading
