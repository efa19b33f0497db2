#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/registry/value.h"

namespace pomari {

struct FieldInfo {
    std::string name;
    const ValueType* type;
    std::function<Value(Object&)> get;
    std::function<void(Object&, const Value&)> set;  ///< Empty for a read-only property.
};

struct MethodInfo {
    std::string name;
    const ValueType* result;
    std::vector<const ValueType*> parameters;
    std::function<Value(Object&, const ValueList&)> invoke;
};

/// What a class has declared about itself. Scene files, bindings, messages by name and reflection all go by this.
struct TypeInfo {
    std::string name;
    const std::type_info* native = nullptr;
    const std::type_info* nativeBase = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for an abstract class.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// Null when no class is registered so.
    static const TypeInfo* Named(std::string_view name);
    static const TypeInfo* Of(const std::type_info& native);
    static void Register(TypeInfo type);

    const TypeInfo* Base() const { return Of(*nativeBase); }
    bool IsA(const std::type_info& other) const;
    /// These search the base classes too.
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method, size_t parameterCount) const;
};

/// What a class's `static void Describe(Type<T>& type)` declares its fields and by-name methods on.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    template <class V, class Class>
    Type& Field(const char* name, V Class::* field) {
        info.fields.push_back({name, &TypeOf<V>(), [field](Object& self) { return ToValue(Cast(self).*field); },
                               [field](Object& self, const Value& value) { Cast(self).*field = FromValue<V>(value); }});
        return *this;
    }

    /// A field behind a getter and, unless it is read-only, a setter.
    template <class Getter, class Setter = std::nullptr_t>
    Type& Property(const char* name, Getter getter, Setter setter = nullptr) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        info.fields.push_back({name, &TypeOf<V>(), [getter](Object& self) { return ToValue((Cast(self).*getter)()); }});
        if constexpr (!std::is_null_pointer_v<Setter>) {
            info.fields.back().set = [setter](Object& self, const Value& value) {
                (Cast(self).*setter)(FromValue<V>(value));
            };
        }
        return *this;
    }

    template <class R, class Class, class... Args>
    Type& Method(const char* name, R (Class::*method)(Args...)) {
        return AddMethod<R, Args...>(name, method);
    }
    template <class R, class Class, class... Args>
    Type& Method(const char* name, R (Class::*method)(Args...) const) {
        return AddMethod<R, Args...>(name, method);
    }

private:
    static T& Cast(Object& self) { return static_cast<T&>(self); }

    template <class R, class... Args, class Pointer>
    Type& AddMethod(const char* name, Pointer method) {
        info.methods.push_back(
            {name, &TypeOf<R>(), {&TypeOf<Args>()...}, [method](Object& self, const ValueList& arguments) {
                 return CallWithValues<R, Args...>(std::bind_front(method, &Cast(self)), arguments);
             }});
        return *this;
    }

    TypeInfo& info;
};

/// Registers a class under a name. Put one beside the class's `Describe`, in its source file:
///
///     const Registration<ProgressUI, SceneScript> kRegistration("ProgressUI");
template <class T, class Base>
struct Registration {
    static_assert(std::derived_from<T, Base>);

    explicit Registration(const char* name) {
        TypeInfo info{name, &typeid(T), &typeid(Base)};
        if constexpr (std::default_initializable<T>) {
            info.create = [] { return std::unique_ptr<Object>(new T); };
        }
        if constexpr (Type<T> type(info); requires { T::Describe(type); }) T::Describe(type);
        TypeInfo::Register(std::move(info));
    }
};

}  // namespace pomari
