/*
 * Attaches the named script to its own object once the level's domain is ready, and hands it the
 * scene's parameters. `OnCreate` and then each `OnFrame` try `LoadWhenReady` until that has been
 * done; animation events that come earlier are dropped by `Forward`.
 */
#include "loading/script_proxy_behaviour.h"

#include "engine/core/log.h"
#include "loading/animation_events.h"
#include "loading/app_domain_bll.h"

namespace pomari::loading {
namespace {

const Registration<ScriptProxyBehaviour, SceneScript> kRegistration("ScriptProxyBehaviour");

template <class Param>
auto ByName(const std::vector<Param>& list) {
    std::map<std::string, decltype(Param::value)> map;
    // Assignment overwrites: entries ("a", "1") and ("a", "2") leave "a" with "2".
    for (const Param& param : list) map[param.name] = param.value;
    return map;
}

}  // namespace

void ScriptProxyBehaviour::Describe(Type<ScriptProxyBehaviour>& type) {
    type.Field("scriptName", &ScriptProxyBehaviour::scriptName)
        .Field("valueParams", &ScriptProxyBehaviour::valueParams)
        .Field("objectParams", &ScriptProxyBehaviour::objectParams)
        .Method("clickButton", &ScriptProxyBehaviour::clickButton);
    DescribeAnimationEvents(type);
}

void ScriptProxyBehaviour::clickButton() { log::Info("clickButton"); }

void ScriptProxyBehaviour::LoadWhenReady() {
    if (isLoad || !AppDomainBll::getInstance().IsReady) return;
    // Set before loading, so that an exception from `Attach` over an unknown class does not repeat
    // every frame.
    isLoad = true;
    OnLoaded();
}

void ScriptProxyBehaviour::OnLoaded() {
    clrInstance = ScriptBehaviourAdapter::Attach(Owner(), AppDomainBll::getInstance().GetAppdomain(), scriptName);
    clrInstance->ParamsLoaded(ByName(valueParams), ByName(objectParams));
}

void ScriptProxyBehaviour::Forward(ScriptEntryId entry, const ValueList& arguments) {
    if (clrInstance) clrInstance->Forward(entry, arguments);
}

}  // namespace pomari::loading
