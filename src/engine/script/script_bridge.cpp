/*
 * Joins the engine and one script domain by numbers: the library runs a numbered binding through
 * `OnCall`, and the engine runs a numbered delegate through `Invoke`, with arguments and replies
 * as messages. The library asks binding 0 for a member by name and then uses the number it gets.
 * Exceptions become an `Outcome` at the head of the reply, and `Invoke` turns a failed one into a
 * `ScriptError`. Delegates that the engine has dropped wait in `released` until the library takes
 * them. A bridge must be owned by a shared pointer, and `Load` must come before `Ask`.
 */
#include "engine/script/script_bridge.h"

#include "engine/script/message.h"
#include "engine/script/script_domain.h"

namespace pomari {
namespace {

/// How a call ended: the first value of every reply. A result follows, or a text and a trace.
enum class Outcome { Done, Failed, ObjectGone };

// A type of its own, so that `OnCall` can tell this case from other errors and answer with its own
// outcome.
struct ObjectGone : Error {
    using Error::Error;
};

/// What static members are given in place of an object.
Object& Nobody() {
    static Object nobody;
    return nobody;
}

// The receiver is the first value of the message, so this must run before the arguments are read.
Object& ReadReceiver(MessageReader& reader, const TypeInfo& type, const std::string& member) {
    Object* object = Object::WithId(reader.ReadReceiver());
    if (!object) throw ObjectGone("{}.{} was used on an object that is destroyed", type.name, member);
    return *object;
}

// Values beyond the known types are still read, by their tags alone; with no types given, that is
// all of them. Fewer values than types makes `Read` throw.
ValueList ReadArguments(MessageReader& reader, const std::vector<const ValueType*>& types = {}) {
    ValueList arguments;
    arguments.reserve(types.size());
    for (const ValueType* type : types) arguments.push_back(reader.Read(*type));
    while (!reader.AtEnd()) arguments.push_back(reader.Read());
    return arguments;
}

template <class Member>
const Member& FindMember(const TypeInfo& type, const std::vector<Member>& members, const std::string& name,
                         int overload) {
    for (const Member& member : members) {
        // The count drops only on a matching name. Among Add, Move, Add, overload 1 of Add is the
        // third entry.
        if (member.name == name && overload-- == 0) return member;
    }
    throw Error("{} has no member {}", type.name, name);
}

}  // namespace

/// One use of a delegate by the engine.
struct ScriptBridge::Loan {
    // Queues the number instead of calling the library. Each `Adopt` makes its own loan, so a
    // number adopted twice is queued twice. The bridge is held weakly because it may itself store
    // callbacks that hold loans, and would otherwise keep itself alive.
    ~Loan() {
        if (const auto lender = bridge.lock()) lender->released.push_back(delegate);
    }

    std::weak_ptr<ScriptBridge> bridge;
    int delegate;
};

struct ScriptBridge::DelegateCall {
    Value operator()(const ValueList& arguments) const {
        // Held here, because the script may drop its own domain.
        const auto bridge = loan->bridge.lock();
        return bridge ? bridge->Invoke(loan->delegate, arguments, *result) : Value();
    }
    // The library gives equal delegates one number.
    bool operator==(const DelegateCall& other) const {
        // Two domains may use the same number for different delegates, so the bridge is compared
        // too.
        return loan->delegate == other.loan->delegate && loan->bridge.lock() == other.loan->bridge.lock();
    }

    std::shared_ptr<Loan> loan;
    // Only the address is kept, so the type passed to `Adopt` must outlive every copy of the
    // callback.
    const ValueType* result;
};

ScriptBridge::ScriptBridge() {
    // The empty id is the domain's own scope, which `ScriptDomain::Caller` hands out as an owner.
    OpenScope({});
    // Binding 0 makes the others.
    Add([this](MessageReader& reader) -> Value {
        const auto resolve = [this](const std::string& use, const std::string& type, const std::string& member,
                                    int overload) { return Add(Resolve(use, type, member, overload)); };
        return CallWithValues<int, std::string, std::string, std::string, int>(resolve, ReadArguments(reader));
    });
}

ScriptBridge* ScriptBridge::Running() { return static_cast<ScriptBridge*>(ManagedDomain::Running()); }

void ScriptBridge::Load(const std::string& libraryFile, const std::string& assembly) {
    if (domain) throw Error("A script domain takes one assembly");
    // `domain` is set only after the constructor returns, so a failed load leaves `IsLoaded`
    // false. The cast is made here because `Listener` is a private base, out of reach for
    // `make_unique`.
    domain = std::make_unique<ManagedDomain>(static_cast<Listener&>(*this), libraryFile, assembly);
}

Value ScriptBridge::Ask(Service service, const ValueList& arguments) {
    if (!domain) throw Error("No script assembly is loaded");
    // The shared pointer keeps the bridge alive through the call, even if the script drops its
    // domain meanwhile.
    return shared_from_this()->Invoke(static_cast<int>(service), arguments, TypeOf<Value>());
}

void ScriptBridge::Redirect(const std::string& operation, DynamicCall handler) {
    // `Resolve` copies the handler into its binding, so replacing one has no effect on bindings
    // already made.
    redirects[operation] = std::move(handler);
}

DynamicCall ScriptBridge::Adopt(int delegate, std::optional<Handle<Object>> owner, const ValueType& result) {
    const DelegateCall call{std::shared_ptr<Loan>(new Loan{weak_from_this(), delegate}), &result};
    // An empty handle still counts as an owner, one that is gone; only `nullopt` makes the
    // callback unowned.
    return owner ? DynamicCall(*owner, call) : DynamicCall(Unowned{call});
}

std::optional<int> ScriptBridge::DelegateOf(const DynamicCall& call) const {
    const auto* own = call.FunctionAs<DelegateCall>();
    return own && own->loan->bridge.lock().get() == this ? std::optional(own->loan->delegate) : std::nullopt;
}

int ScriptBridge::BindCallback(const DynamicCall& call) {
    // Equal callbacks share a binding. Bindings are not removed while the bridge lives, so without
    // this the table would grow each time the same callback is passed.
    for (const auto& [bound, binding] : boundCallbacks) {
        if (bound == call) return binding;
    }
    const int binding = Add([call](MessageReader& reader) { return call(ReadArguments(reader)); });
    return boundCallbacks.emplace_back(call, binding).second;
}

Object& ScriptBridge::StandInFor(const std::shared_ptr<Asset>& asset) {
    return standIns.try_emplace(asset.get(), asset).first->second;
}

void ScriptBridge::OpenScope(ObjectId instance) {
    // The generation is part of the key, so a new object in a reused slot does not get the old
    // one's scope.
    if (!retired) scopes.try_emplace({instance.slot, instance.generation});
}

void ScriptBridge::CloseScope(ObjectId instance) { scopes.erase({instance.slot, instance.generation}); }

Handle<Object> ScriptBridge::OwnerFor(ObjectId instance) {
    const auto found = scopes.find({instance.slot, instance.generation});
    return found == scopes.end() ? nullptr : &found->second;
}

// Afterwards `OwnerFor` finds nothing and no new scope opens. The domain itself stays, so
// delegates can still be invoked.
void ScriptBridge::Retire() {
    retired = true;
    scopes.clear();
}

std::string ScriptBridge::OnCall(int binding, std::string_view message) noexcept {
    const auto failure = [this](Outcome outcome, const std::string& text, const std::string& trace) {
        return MessageWriter(*this).Write(ToValue(outcome)).Write(text).Write(trace).Take();
    };
    try {
        MessageReader reader(*this, message);
        // An unknown number makes `at` throw, which becomes a failed reply like any other error.
        // The handlers below go from the special types to the general, as the first match wins.
        const Value result = bindings.at(binding)(reader);
        return MessageWriter(*this).Write(ToValue(Outcome::Done)).Write(result).Take();
    } catch (const ObjectGone& error) {
        return failure(Outcome::ObjectGone, error.what(), "");
    } catch (const ScriptError& error) {
        return failure(Outcome::Failed, error.what(), error.Trace());
    } catch (const std::exception& error) {
        return failure(Outcome::Failed, error.what(), "");
    } catch (...) {
        return failure(Outcome::Failed, "Unknown exception", "");
    }
}

int ScriptBridge::TakeReleased() noexcept {
    if (released.empty()) return -1;
    const int delegate = released.back();
    released.pop_back();
    return delegate;
}

Value ScriptBridge::Invoke(int delegate, const ValueList& arguments, const ValueType& result) {
    MessageWriter writer(*this);
    for (const Value& argument : arguments) writer.Write(argument);
    const std::string reply = domain->Invoke(delegate, writer.Take());
    // No bytes at all means that the delegate has no result, so there is no outcome to read
    // either.
    if (reply.empty()) return {};

    MessageReader reader(*this, reply);
    if (FromValue<Outcome>(reader.Read()) == Outcome::Done) return reader.Read(result);
    // The text is read in its own statement because it precedes the trace in the reply, and
    // arguments of one call have no fixed order.
    const auto text = FromValue<std::string>(reader.Read());
    throw ScriptError(text, FromValue<std::string>(reader.Read()));
}

// The number is the index, and nothing is ever erased, so the library can keep it.
int ScriptBridge::Add(Binding binding) {
    bindings.push_back(std::move(binding));
    return static_cast<int>(bindings.size()) - 1;
}

// Names are looked up once, here, and an unknown one throws now. The bindings hold references to
// the registered entries, which must stay in place.
ScriptBridge::Binding ScriptBridge::Resolve(const std::string& use, const std::string& className,
                                            const std::string& member, int overload) {
    if (use == "redirect") {
        const auto found = redirects.find(className + "." + member);
        if (found == redirects.end()) throw Error("The app does not offer {}.{}", className, member);
        return [handler = found->second](MessageReader& reader) { return handler(ReadArguments(reader)); };
    }
    const TypeInfo& type = TypeInfo::Require(className);
    if (use == "new") return BindConstructor(type);

    constexpr std::string_view kStatic = "static ";
    const bool isStatic = use.starts_with(kStatic);
    // "static get" leaves "get", with the seven characters of the prefix dropped.
    const std::string verb = use.substr(isStatic ? kStatic.size() : 0);
    const auto receiver = [&type, member, isStatic](MessageReader& reader) -> Object& {
        return isStatic ? Nobody() : ReadReceiver(reader, type, member);
    };
    if (verb == "call") {
        const MethodInfo& method = FindMember(type, isStatic ? type.functions : type.methods, member, overload);
        return [&method, receiver](MessageReader& reader) {
            // A separate statement, so that the receiver is taken off the message before the
            // arguments.
            Object& self = receiver(reader);
            return method.invoke(self, ReadArguments(reader, method.parameters));
        };
    }
    const FieldInfo& field = FindMember(type, isStatic ? type.variables : type.fields, member, overload);
    if (verb == "get") return [&field, receiver](MessageReader& reader) { return field.get(receiver(reader)); };

    const auto& change = verb == "set" ? field.set : verb == "add" ? field.add : field.remove;
    ValueType given = *field.type;
    // Adding or removing takes one listener, not the whole event. As a callback type, a null
    // becomes an empty call instead of an empty list, and a delegate's result type is taken from
    // `parts[0]`.
    if (verb != "set") given.kind = ValueType::Kind::Callback;
    return [&change, given, receiver](MessageReader& reader) {
        Object& self = receiver(reader);
        change(self, reader.Read(given));
        return Value();
    };
}

ScriptBridge::Binding ScriptBridge::BindConstructor(const TypeInfo& type) {
    if (!type.create) throw Error("A script cannot make a {}", type.name);
    // The bridge owns the new object until it is destroyed itself; the script gets only a handle.
    return [this, &type](MessageReader&) -> Value { return Handle<Object>(*constructed.emplace_back(type.create())); };
}

}  // namespace pomari
