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
    /// For an event: these take one listener.
    std::function<void(Object&, const Value&)> add, remove;
};

/// A parameter as level scripts see it: `"name"`, or `{"name", default}`.
struct Parameter {
    Parameter(const char* name) : name(name) {}
    Parameter(const char* name, std::nullptr_t) : name(name), fallback(Value()) {}
    template <class V>
    Parameter(const char* name, const V& fallback) : name(name), fallback(ToValue(fallback)) {}

    const char* name;
    std::optional<Value> fallback;
};
using Parameters = std::initializer_list<Parameter>;

struct MethodInfo {
    std::string name;
    const ValueType* result;
    std::vector<const ValueType*> parameters;
    std::function<Value(Object&, const ValueList&)> invoke;
    std::vector<Parameter> declared;  ///< As many of the parameters as were given names.
};

/// What a class has declared about itself. Scene files, bindings, messages by name and level scripts all go by this.
struct TypeInfo {
    std::string name;
    const std::type_info* native = nullptr;
    const std::type_info* nativeBase = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for an abstract class.
    std::optional<AssetKind> assetKind;             ///< For an asset that can be loaded by path.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// The static members, which ignore the object that they are given.
    std::vector<FieldInfo> variables;
    std::vector<MethodInfo> functions;
    /// Records and enums that reach level scripts although no member has their type.
    std::vector<const ValueType*> mentioned;

    /// Null when no class is registered so.
    static const TypeInfo* Named(std::string_view name);
    static const TypeInfo* Of(const std::type_info& native);
    /// Throws when no class is registered so.
    static const TypeInfo& Require(std::string_view name);
    /// In the order of their names.
    static std::vector<const TypeInfo*> All();
    static void Register(TypeInfo type);

    const TypeInfo* Base() const { return Of(*nativeBase); }
    bool IsA(const std::type_info& other) const;
    /// Throws for a class that cannot be loaded by path.
    const AssetKind& RequireAssetKind() const;
    /// These search the base classes too.
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method, size_t parameterCount) const;
};

/// A class as a parameter. Level scripts give a first parameter of this type as a type argument: `Load<Sprite>(path)`.
template <>
struct ValueTraits<TypeInfo> {
    static ValueType Type() { return {ValueType::Kind::Class}; }
    static Value To(const TypeInfo& type) { return type.name; }
    static const TypeInfo& From(const Value& value) { return TypeInfo::Require(Unbox<std::string>(value)); }
};

/// Stands for an asset where an `Object` is wanted, as the declared members of an asset class do.
struct AssetObject final : Object {
    explicit AssetObject(std::shared_ptr<Asset> asset) : asset(std::move(asset)) {}

    std::shared_ptr<Asset> asset;
};

/// What a class's `static void Describe(Type<T>& type)` declares its members on. Wherever a member function is taken,
/// a function or a lambda without captures will do, with the object as its first parameter.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    template <class V, class Class>
    Type& Field(const char* name, V Class::* field) {
        info.fields.push_back(Stored<V>(name, [field](Object& self) -> V& { return Cast(self).*field; }));
        return *this;
    }

    /// A field behind a getter and, unless it is read-only, a setter. A getter alone may give a reference to an event.
    template <class Getter, class Setter = std::nullptr_t>
    Type& Property(const char* name, Getter getter, Setter setter = nullptr) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        const auto get = [getter](Object& self) -> decltype(auto) { return std::invoke(getter, Cast(self)); };
        FieldInfo field{name, &TypeOf<V>(), [get](Object& self) { return ToValue(get(self)); }};
        if constexpr (!std::is_null_pointer_v<Setter>) {
            field.set = [setter](Object& self, const Value& value) {
                std::invoke(setter, Cast(self), FromValue<V>(value));
            };
        }
        AllowListening<V>(field, get);
        info.fields.push_back(std::move(field));
        return *this;
    }

    template <class R, class Class, class... Args>
    Type& Method(const char* name, R (Class::*method)(Args...), Parameters parameters = {}) {
        return AddMethod<R, Args...>(name, method, parameters);
    }
    template <class R, class Class, class... Args>
    Type& Method(const char* name, R (Class::*method)(Args...) const, Parameters parameters = {}) {
        return AddMethod<R, Args...>(name, method, parameters);
    }
    template <class R, class Self, class... Args>
    Type& Method(const char* name, R (*function)(Self&, Args...), Parameters parameters = {}) {
        return AddMethod<R, Args...>(name, function, parameters);
    }
    template <class Lambda>
        requires std::is_class_v<Lambda>
    Type& Method(const char* name, Lambda lambda, Parameters parameters = {}) {
        return Method(name, +lambda, parameters);
    }
    /// For methods that come from a table.
    Type& Method(MethodInfo method) {
        info.methods.push_back(std::move(method));
        return *this;
    }

    /// A static function, or a lambda without captures.
    template <class R, class... Args>
    Type& Function(const char* name, R (*function)(Args...), Parameters parameters = {}) {
        const auto invoke = [function](Object&, const ValueList& arguments) {
            return CallWithValues<R, Args...>(function, arguments);
        };
        info.functions.push_back({name, &TypeOf<R>(), {&TypeOf<Args>()...}, invoke, parameters});
        return *this;
    }
    template <class Lambda>
        requires std::is_class_v<Lambda>
    Type& Function(const char* name, Lambda lambda, Parameters parameters = {}) {
        return Function(name, +lambda, parameters);
    }

    /// A static field.
    template <class V>
    Type& Variable(const char* name, V* variable) {
        info.variables.push_back(Stored<V>(name, [variable](Object&) -> V& { return *variable; }));
        return *this;
    }

    template <class Getter, class Setter = std::nullptr_t>
    Type& StaticProperty(const char* name, Getter getter, Setter setter = nullptr) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter>>;
        info.variables.push_back({name, &TypeOf<V>(), [getter](Object&) { return ToValue(getter()); }});
        if constexpr (!std::is_null_pointer_v<Setter>) {
            info.variables.back().set = [setter](Object&, const Value& value) { setter(FromValue<V>(value)); };
        }
        return *this;
    }

    template <class V>
    Type& Mentions() {
        info.mentioned.push_back(&TypeOf<V>());
        return *this;
    }

private:
    static T& Cast(Object& self) {
        if constexpr (std::derived_from<T, Asset>) {
            return static_cast<T&>(*static_cast<AssetObject&>(self).asset);
        } else {
            return static_cast<T&>(self);
        }
    }

    template <class V, class Place>
    static FieldInfo Stored(const char* name, Place place) {
        FieldInfo field{name, &TypeOf<V>(), [place](Object& self) { return ToValue(place(self)); }};
        if constexpr (!std::is_const_v<V>) {
            field.set = [place](Object& self, const Value& value) { place(self) = FromValue<V>(value); };
        }
        AllowListening<V>(field, place);
        return field;
    }

    template <class V, class Place>
    static void AllowListening(FieldInfo& field, Place place) {
        if constexpr (requires(Object& self) { place(self).Add(typename V::Listener()); }) {
            using Listener = typename V::Listener;
            field.add = [place](Object& self, const Value& value) { place(self).Add(FromValue<Listener>(value)); };
            field.remove = [place](Object& self, const Value& value) {
                place(self).Remove(FromValue<Listener>(value));
            };
        }
    }

    template <class R, class... Args, class Pointer>
    Type& AddMethod(const char* name, Pointer method, Parameters parameters) {
        const auto invoke = [method](Object& self, const ValueList& arguments) {
            return CallWithValues<R, Args...>(std::bind_front(method, std::ref(Cast(self))), arguments);
        };
        return Method({name, &TypeOf<R>(), {&TypeOf<Args>()...}, invoke, parameters});
    }

    TypeInfo& info;
};

/// Registers a class under a name. Put one beside the class's `Describe`, in its source file:
///
///     const Registration<ProgressUI, SceneScript> kRegistration("ProgressUI");
///
/// The base of an asset class is `Asset`; a class with only static members has none.
template <class T, class Base = void>
struct Registration {
    static_assert(std::is_void_v<Base> || std::derived_from<T, Base>);

    /// `describe` is for a class that has no `Describe` of its own.
    explicit Registration(const char* name, void (*describe)(Type<T>&) = nullptr) {
        TypeInfo info{name, &typeid(T), &typeid(Base)};
        if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
            info.create = [] { return std::unique_ptr<Object>(new T); };
        }
        if constexpr (requires { T::kExtensions; }) info.assetKind = AssetKind::Of<T>();
        Type<T> type(info);
        if constexpr (requires { T::Describe(type); }) T::Describe(type);
        if (describe) describe(type);
        TypeInfo::Register(std::move(info));
    }
};

}  // namespace pomari
