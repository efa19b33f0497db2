/*
 * Runs actions after a delay as routines of one component, and can remove that component after a
 * quiet time. All Create and Creates overloads end in the first Create, which keeps the handles in
 * calls; CountDown waits until none of them is running.
 */
#include "toolkit/async_event.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace pomari::toolkit {
namespace {

const Registration<AsyncEvent, SceneScript> kRegistration("AsyncEvent");

constexpr float kIdleSeconds = 20;

}  // namespace

AsyncEvent& AsyncEvent::_instance() {
    // The static handle outlives a scene, so it may refer to a component that is gone.
    if (self && self->IsLive()) return *self;
    const Handle<Camera> camera = Camera::Main();
    return (camera ? camera->Owner() : SceneObject::Create("AsyncEvent")).Add<AsyncEvent>();
}

RoutineHandle AsyncEvent::Create(Action customer, float delay, bool auto_dispose) {
    ForgetEndedCalls();
    calls.push_back(After(delay, std::move(customer)));
    if (auto_dispose) {
        current.Stop();
        // Each such call restarts the countdown: a delay of 5 gives 20 seconds, a delay of 30
        // gives 50.
        current = StartRoutine(CountDown(delay > kIdleSeconds ? delay + kIdleSeconds : kIdleSeconds));
    }
    return calls.back();
}

void AsyncEvent::Creates(Action customer, float delay, bool auto_dispose) {
    log::Info("Create AsyncEvent after {} second to Invoke customer method", delay);
    Create(std::move(customer), delay, auto_dispose);
}

void AsyncEvent::Create(Action customer, float delay, Callback<void(bool)> result, bool auto_dispose) {
    const auto callAndReport = [customer, result] {
        customer();
        log::Info("Invoke customer method over thank you to use");
        // Reached only if customer returns without throwing.
        result(true);
    };
    Creates({this, callAndReport}, delay, auto_dispose);
}

Routine AsyncEvent::CountDown(float seconds) {
    co_await Seconds(seconds);
    // An earlier call may have a longer delay than the one that started this countdown.
    for (ForgetEndedCalls(); !calls.empty(); ForgetEndedCalls()) co_await NextFrame();
    Dispose();
}

void AsyncEvent::ForgetEndedCalls() {
    std::erase_if(calls, [](const RoutineHandle& call) { return !call.IsRunning(); });
}

}  // namespace pomari::toolkit
