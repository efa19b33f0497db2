/*
 * Runs queued steps one at a time. `RunStep` begins a step, whose event comes back to
 * `HandleComplete` or `HandleException`; both ignore a step that isn't current. Past the last
 * step, the queue is emptied before `OnCompleted` is called.
 */
#include "loading/step_queue.h"

#include "engine/scene/scene.h"

namespace pomari::loading {

void StepQueue::Start() {
    runIndex = 0;
    IsRuning = true;
    if (!queueList.empty()) RunStep();
}

void StepQueue::Stop() {
    // A copy, because `End` empties `queueList`; it also clears `IsRuning`, so reports made from a
    // step's `Stop` are ignored.
    const auto steps = queueList;
    End();
    for (const auto& step : steps) step->Stop();
    OnStopped();
}

void StepQueue::Add(std::shared_ptr<QueueStep> step) {
    step->OnComplete.Add({this, &StepQueue::HandleComplete});
    step->OnException.Add({this, &StepQueue::HandleException});
    queueList.push_back(std::move(step));
}

void StepQueue::RunStep() {
    if (!CurrentStep()) {
        End();
        OnCompleted();
        return;
    }
    const Handle<StepQueue> self = this;
    const std::shared_ptr<QueueStep> step = queueList[runIndex];
    step->Begin();
    if (self) OnStepBegun(*step);
}

void StepQueue::RunNextStep() {
    ++runIndex;
    RunStep();
}

void StepQueue::HandleComplete(QueueStep& step, const MsgEventArgs& /*result*/) {
    // A step that is not running, such as one that hears an answer meant for its twin, has nothing to report.
    if (!IsRuning || &step != CurrentStep()) return;
    const Handle<StepQueue> self = this;
    OnStepCompleted(step);
    // `OnStepCompleted` may have destroyed or stopped the queue, and then nothing may advance.
    if (self && &step == CurrentStep()) RunNextStep();
}

void StepQueue::HandleException(QueueStep& step, const MsgEventArgs& result) {
    if (!IsRuning || &step != CurrentStep()) return;
    if (step.CanSkinException()) {
        RunNextStep();
    } else {
        End();
        OnQuit(result.Msg);
    }
}

void StepQueue::End() {
    IsRuning = false;
    Scene::AtEndOfFrame(Unowned{[steps = std::exchange(queueList, {})] {}});
}

}  // namespace pomari::loading
