#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/registry/type_info.h"
#include "engine/script/managed_domain.h"

namespace pomari {

class MessageReader;

/// Carries the calls between the engine and one domain, and holds what each side has lent to the other.
class ScriptBridge final : public std::enable_shared_from_this<ScriptBridge>, ManagedDomain::Listener {
public:
    /// The library's first delegates, in the order of sdk/Interop/Gate.cs.
    enum class Service { HasClass, CreateInstance, FindMethod, TextOf };

    ScriptBridge();

    /// The bridge whose script is running, or null.
    static ScriptBridge* Running();

    void Load(const std::string& libraryFile, const std::string& assembly);
    bool IsLoaded() const { return domain != nullptr; }
    Value Ask(Service service, const ValueList& arguments);
    void Redirect(const std::string& operation, DynamicCall handler);

    /// A callback that runs one of the library's delegates, and lets go of it when its last copy is gone.
    DynamicCall Adopt(int delegate, std::optional<Handle<Object>> owner, const ValueType& result = TypeOf<Value>());
    /// The number of the delegate behind a callback, if it is one of this domain's.
    std::optional<int> DelegateOf(const DynamicCall& call) const;
    /// The binding through which scripts can run one of the engine's callbacks.
    int BindCallback(const DynamicCall& call);
    /// Keeps the asset for as long as the domain is loaded.
    Object& StandInFor(const std::shared_ptr<Asset>& asset);

    /// A scope owns the callbacks of one script instance, known by its counterpart; the empty id is the domain's own.
    void OpenScope(ObjectId instance);
    void CloseScope(ObjectId instance);
    Handle<Object> OwnerFor(ObjectId instance);
    void Retire();

private:
    struct Loan;
    struct DelegateCall;
    using Binding = std::function<Value(MessageReader&)>;
    using ScopeKey = std::pair<uint32_t, uint32_t>;

    std::string OnCall(int binding, std::string_view message) noexcept override;
    int TakeReleased() noexcept override;

    Value Invoke(int delegate, const ValueList& arguments, const ValueType& result);
    int Add(Binding binding);
    Binding Resolve(const std::string& use, const std::string& className, const std::string& member, int overload);
    Binding BindConstructor(const TypeInfo& type);

    /// A deque, because a binding may be added while another one runs.
    std::deque<Binding> bindings;
    std::map<std::string, DynamicCall> redirects;
    std::vector<std::pair<DynamicCall, int>> boundCallbacks;
    std::vector<int> released;
    std::map<const Asset*, AssetObject> standIns;
    std::vector<std::unique_ptr<Object>> constructed;
    std::map<ScopeKey, Object> scopes;
    bool retired = false;
    std::unique_ptr<ManagedDomain> domain;
};

}  // namespace pomari
