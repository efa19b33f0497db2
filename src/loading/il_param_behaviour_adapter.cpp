#include "loading/il_param_behaviour_adapter.h"

namespace pomari::loading {
namespace {

const Registration<ILParamBehaviourAdapter::Adaptor, ScriptBehaviourAdapter::Adaptor> kRegistration(
    "ILParamBehaviourAdapter.Adaptor");

}  // namespace

ILParamBehaviourAdapter::Adaptor& ILParamBehaviourAdapter::Attach(SceneObject& object,
                                                                  std::shared_ptr<ScriptDomain> domain,
                                                                  const std::string& className) {
    return static_cast<Adaptor&>(
        ScriptBehaviourAdapter::Attach(std::make_unique<Adaptor>(), object, std::move(domain), className));
}

}  // namespace pomari::loading
