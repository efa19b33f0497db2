/*
 * Offers a bridge to the engine as a domain and its instances, which pass their requests to the
 * library through `Ask`. Domain and instances share the bridge, so an instance still works after
 * its `ScriptDomain` is gone. Until `Load` has succeeded, `HasClass` answers false and
 * `CreateInstance` throws.
 */
#include "engine/script/script_domain.h"

#include "engine/platform/application.h"
#include "engine/script/script_bridge.h"

namespace pomari {

using Service = ScriptBridge::Service;

ScriptInstance::ScriptInstance(std::shared_ptr<ScriptBridge> bridge, std::string className, Object& counterpart)
    : bridge(std::move(bridge)), className(std::move(className)), counterpart(counterpart) {
    // Asked before the scope opens: if this throws, the destructor does not run and nothing would
    // close the scope. The members are named through `this` because the parameters have been moved
    // from.
    this->bridge->Ask(Service::CreateInstance, {this->className, this->counterpart});
    this->bridge->OpenScope(counterpart.Id());
}

ScriptInstance::~ScriptInstance() { bridge->CloseScope(counterpart.Id()); }

DynamicCall ScriptInstance::FindMethod(const std::string& name, int parameterCount, Lookup lookup) const {
    const Value method =
        bridge->Ask(Service::FindMethod, {counterpart, name, parameterCount, lookup == Lookup::FromBaseClass});
    // Adopted without an owner, so closing the instance's scope does not end this callback.
    return method.has_value() ? bridge->Adopt(Unbox<int>(method), std::nullopt) : nullptr;
}

std::string ScriptInstance::ToString() const { return Unbox<std::string>(bridge->Ask(Service::TextOf, {counterpart})); }

ScriptDomain::ScriptDomain() : bridge(std::make_shared<ScriptBridge>()) {}

std::string& ScriptDomain::LibraryFile() {
    static std::string file = application::ProgramFolder() + "/Pomari.dll";
    return file;
}

void ScriptDomain::Prepare() { ManagedDomain::Prepare(LibraryFile()); }

void ScriptDomain::Load(const std::string& bytes) { bridge->Load(LibraryFile(), bytes); }

bool ScriptDomain::HasClass(const std::string& className) const {
    return bridge->IsLoaded() && Unbox<bool>(bridge->Ask(Service::HasClass, {className}));
}

std::unique_ptr<ScriptInstance> ScriptDomain::CreateInstance(const std::string& className, Object& counterpart) const {
    return std::make_unique<ScriptInstance>(bridge, className, counterpart);
}

void ScriptDomain::Redirect(const std::string& operation, DynamicCall handler) {
    bridge->Redirect(operation, std::move(handler));
}

void ScriptDomain::Retire() { bridge->Retire(); }

Handle<Object> ScriptDomain::Caller() {
    // After the domain has retired, its own scope is gone and this is empty too.
    return ScriptBridge::Running() ? ScriptBridge::Running()->OwnerFor({}) : nullptr;
}

}  // namespace pomari
