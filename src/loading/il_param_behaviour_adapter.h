#pragma once

#include "loading/il_param_behaviour.h"
#include "loading/script_behaviour_adapter.h"

namespace pomari::loading {

/// The adapter for scripts with `ILParamBehaviour` as their base. The domain does not use it: scripts get their
/// parameters through "ParamsLoaded".
class ILParamBehaviourAdapter : ScriptBehaviourAdapter {
public:
    class Adaptor : public ScriptBehaviourAdapter::Adaptor {};
    using Base = ILParamBehaviour;

    static Adaptor& Attach(SceneObject& object, std::shared_ptr<ScriptDomain> domain, const std::string& className);
};

}  // namespace pomari::loading
