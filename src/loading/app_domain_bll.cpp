#include "loading/app_domain_bll.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/script/script_domain.h"
#include "engine/storage/files.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"
#include "loading/script_behaviour_adapter.h"

namespace pomari::loading {
namespace {

using Adaptor = ScriptBehaviourAdapter::Adaptor;
using Domain = std::shared_ptr<ScriptDomain>;

// The generic add and get of the scripts. `className` is that of a script of the caller's domain or of a component.

Handle<Component> AddComponent(const Domain& domain, SceneObject& object, const std::string& className, bool isScript) {
    if (!isScript) return object.Add(TypeInfo::Require(className));
    const Handle<Adaptor> adaptor = ScriptBehaviourAdapter::Attach(object, domain, className);
    adaptor->ForwardCreation();
    return adaptor;
}

Handle<Component> GetComponent(const Domain& domain, SceneObject& object, const std::string& className, bool isScript) {
    for (const Handle<Component> handle : object.Components()) {
        const Component& component = *handle;
        if (isScript) {
            const Handle<Adaptor> adaptor = handle.As<Adaptor>();
            if (!adaptor || adaptor->AppDomain != domain) continue;
            if (!adaptor->ILInstance) {
                log::Error("{} has a script adaptor without its script", object.Path());
            } else if (adaptor->ILInstance->ClassName() == className) {
                return handle;
            }
        } else if (const TypeInfo* type = TypeInfo::Of(typeid(component))) {
            if (type->IsA(*TypeInfo::Require(className).native)) return handle;
        }
    }
    return {};
}

Handle<Component> GetComponent3(const Domain& domain, Component& beside, const std::string& className, bool isScript) {
    return GetComponent(domain, beside.Owner(), className, isScript);
}

template <class Receiver>
void SetupRedirection(const Domain& domain, const std::string& operation,
                      Handle<Component> (*handler)(const Domain&, Receiver&, const std::string&, bool)) {
    // Weak, because the domain holds this callback.
    domain->Redirect(operation, Unowned{[weak = std::weak_ptr(domain), handler](const ValueList& arguments) {
                         return CallWithValues<Handle<Component>, Receiver&, std::string, bool>(
                             std::bind_front(handler, Domain(weak)), arguments);
                     }});
}

/// Routines, delegates and the calls of registered classes need no setting up: the library has them.
void InitializeInterpreter(const Domain& domain) {
    SetupRedirection(domain, "SceneObject.Add", &AddComponent);
    SetupRedirection(domain, "SceneObject.Get", &GetComponent);
    SetupRedirection(domain, "Component.Get", &GetComponent3);
}

}  // namespace

AppDomainBll::~AppDomainBll() {
    if (appdomain) appdomain->Retire();
}

Routine AppDomainBll::LoadAssembly(std::string path) {
    if (appdomain) appdomain->Retire();
    const Domain domain = appdomain = std::make_shared<ScriptDomain>();

    const std::optional<std::string> bytes = co_await RunOnWorker([path] { return files::Read(path); });
    try {
        if (!bytes) throw Error("The script assembly {} cannot be read", path);
        domain->Load(*bytes);
    } catch (const Error& error) {
        Messenger<std::string, std::string>::Broadcast(MsgConst::LoadAssemblyFail, path, error.what());
        log::Error("{}", error.what());
        co_return;
    }
    InitializeInterpreter(domain);
    // A later load that is still under way has the last word.
    if (domain == appdomain) IsReady = true;
    Messenger<std::string>::Broadcast(MsgConst::LoadAssemblyComplete, path);
}

}  // namespace pomari::loading
