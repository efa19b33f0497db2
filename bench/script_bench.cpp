/*
 * Measures what a level's scripts cost: a callback forwarded to them, and the loading and
 * unloading of their assembly. `LoadLevel` has to finish before `Attach`, which takes the script
 * domain from the same `AppDomainBll` instance.
 */
#include "benchmark.h"
#include "loading/app_domain_bll.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "loading/script_behaviour_adapter.h"

namespace pomari::bench {
namespace {

using namespace loading;

constexpr int kCalls = 1'000'000;
constexpr int kWarmUpCycles = 20;
constexpr int kCycles = 200;

void LoadLevel(Engine& engine) {
    // Fetched anew on each call, because the load cycle below destroys the instance at its end.
    AppDomainBll& owner = AppDomainBll::getInstance();
    Messenger<std::string>::AddListener(MsgConst::LoadAssemblyComplete, {&owner, [](const std::string&) {}});
    const RoutineHandle load =
        routines::Start(owner, owner.LoadAssembly(application::ProgramFolder() + "/bench/Level.dll"));
    while (load.IsRunning()) engine.Step();
}

ScriptBehaviourAdapter::Adaptor& Attach(const std::string& className) {
    auto& adaptor = ScriptBehaviourAdapter::Attach(SceneObject::Create(className),
                                                   AppDomainBll::getInstance().GetAppdomain(), className);
    adaptor.ParamsLoaded({}, {});
    return adaptor;
}

double MicrosecondsPerFrameCallback(const std::string& className) {
    auto& adaptor = Attach(className);
    const auto call = [&] { adaptor.Forward("OnFrame"); };
    // One call goes untimed, so that first-use work is not in the mean.
    call();
    // A million calls in 150 ms give a mean of 0.00015 ms, which is 0.15 µs.
    return Milliseconds(call, kCalls) * 1000;
}

const Benchmark kCallbacks("script calls", "Callbacks forwarded to a level's scripts", [](Engine& engine) {
    LoadLevel(engine);
    Report("A per-frame callback forwarded to a script", MicrosecondsPerFrameCallback("Counter"), "µs", "< 0.2");
    Report("The same, when it moves its object", MicrosecondsPerFrameCallback("Walker"), "µs");
});

const Benchmark kLoads("script loads", "Loading and unloading a level's scripts, and memory", [](Engine& engine) {
    const auto cycle = [&] {
        LoadLevel(engine);
        SceneObject& level = Attach("Level").Owner();
        engine.Step();
        // The object goes first and the engine gets a step to deal with that, before the instance
        // that its script came from is destroyed.
        level.Destroy();
        engine.Step();
        AppDomainBll::DestoryInstance();
    };
    Milliseconds(cycle, kWarmUpCycles);
    // Read between the warm-up and the 200 timed cycles, so the growth below covers just those.
    // The two reports must keep their order.
    const double before = ResidentMiB();
    Report("Loading, running and unloading a level's scripts", Milliseconds(cycle, kCycles), "ms");
    Report("Memory growth over 200 such cycles, after the first 20", ResidentMiB() - before, "MiB", "< 5");
});

}  // namespace
}  // namespace pomari::bench
