#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace pomari {

/// A value whose type is known only at run time: a field read from a file, or an argument of a call by name.
/// `ValueType::Kind` says which C++ type it holds for each kind.
using Value = std::any;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using DynamicCall = Callback<Value(const ValueList&)>;

/// Describes the C++ type of a field, parameter or result.
struct ValueType {
    enum class Kind {
        None,       ///< nothing
        Any,        ///< whatever was given
        Bool,       ///< bool
        Int,        ///< int
        Float,      ///< float
        Text,       ///< std::string
        Vector2,    ///< Vec2
        Vector3,    ///< Vec3
        Color,      ///< Color
        Enum,       ///< int; `names` has the names of the values from 0 up
        Object,     ///< Handle<Object>
        Asset,      ///< std::shared_ptr<Asset>
        Reference,  ///< Handle<Object> or std::shared_ptr<Asset>
        Class,      ///< std::string, the name of a registered class
        List,       ///< ValueList of `parts[0]`
        Map,        ///< ValueMap of `parts[0]`
        Record,     ///< ValueMap with the members `names`, of the types `parts`
        Callback,   ///< DynamicCall; `parts` has the result and then the parameters
        Event,      ///< ValueList of listeners to add; `parts` as for a callback
    };

    Kind kind = Kind::None;
    const std::type_info* native = nullptr;  ///< The enum, object class, asset class or record.
    std::vector<const ValueType*> parts;
    std::vector<std::string> names;
    std::optional<AssetKind> assetKind;  ///< For an asset that can be loaded by path.
    Value (*initial)() = nullptr;        ///< Makes a record with its default values.
};

/// Gives a C++ type its `Type()` and converts it with `To` and `From`.
template <class T>
struct ValueTraits;

template <class T>
const ValueType& TypeOf() {
    static const ValueType type = ValueTraits<std::remove_cvref_t<T>>::Type();
    return type;
}

template <class T>
Value ToValue(const T& value) {
    return ValueTraits<T>::To(value);
}
inline Value ToValue(const char* text) { return std::string(text); }

/// Throws when the value is of another type.
template <class T>
decltype(auto) FromValue(const Value& value) {
    return ValueTraits<std::remove_cvref_t<T>>::From(value);
}

[[noreturn]] void ThrowWrongType(const std::type_info& found, const std::type_info& wanted);

template <class T>
const T& Unbox(const Value& value) {
    const T* held = std::any_cast<T>(&value);
    if (!held) ThrowWrongType(value.type(), typeid(T));
    return *held;
}

template <class T, ValueType::Kind kKind>
struct PlainValueTraits {
    static ValueType Type() { return {kKind}; }
    static Value To(const T& value) { return value; }
    static T From(const Value& value) { return Unbox<T>(value); }
};

// clang-format off
template <> struct ValueTraits<bool> : PlainValueTraits<bool, ValueType::Kind::Bool> {};
template <> struct ValueTraits<int> : PlainValueTraits<int, ValueType::Kind::Int> {};
template <> struct ValueTraits<float> : PlainValueTraits<float, ValueType::Kind::Float> {};
template <> struct ValueTraits<std::string> : PlainValueTraits<std::string, ValueType::Kind::Text> {};
template <> struct ValueTraits<Vec2> : PlainValueTraits<Vec2, ValueType::Kind::Vector2> {};
template <> struct ValueTraits<Vec3> : PlainValueTraits<Vec3, ValueType::Kind::Vector3> {};
template <> struct ValueTraits<Color> : PlainValueTraits<Color, ValueType::Kind::Color> {};
// clang-format on

template <>
struct ValueTraits<std::string_view> {
    static ValueType Type() { return {ValueType::Kind::Text}; }
    static Value To(std::string_view text) { return std::string(text); }
    static std::string_view From(const Value& value) { return Unbox<std::string>(value); }
};

template <>
struct ValueTraits<void> {
    static ValueType Type() { return {}; }
    static void From(const Value&) {}
};

template <>
struct ValueTraits<Value> : PlainValueTraits<Value, ValueType::Kind::Any> {
    static Value From(const Value& value) { return value; }
};

/// Files may name an enum's values when a function `EnumNames(TheEnum)` beside it returns their names.
template <class T>
    requires std::is_enum_v<T>
struct ValueTraits<T> {
    static ValueType Type() {
        ValueType type{ValueType::Kind::Enum, &typeid(T)};
        if constexpr (requires { EnumNames(T{}); }) {
            for (const auto& name : EnumNames(T{})) type.names.emplace_back(name);
        }
        return type;
    }
    static Value To(T value) { return static_cast<int>(value); }
    static T From(const Value& value) { return static_cast<T>(Unbox<int>(value)); }
};

template <class T>
struct ValueTraits<Handle<T>> {
    static ValueType Type() { return {ValueType::Kind::Object, &typeid(T)}; }
    static Value To(Handle<T> value) { return Handle<Object>(value); }
    static Handle<T> From(const Value& value) {
        Object* object = Unbox<Handle<Object>>(value).Get();
        T* typed = dynamic_cast<T*>(object);
        if (object && !typed) ThrowWrongType(typeid(*object), typeid(T));
        return typed;
    }
};

/// An object that is passed or returned by reference.
template <std::derived_from<Object> T>
struct ValueTraits<T> {
    static ValueType Type() { return TypeOf<Handle<T>>(); }
    static Value To(const T& object) { return Handle<Object>(const_cast<T&>(object)); }
    static T& From(const Value& value) { return *FromValue<Handle<T>>(value); }
};

/// A scene object, a component or an asset, for a field that takes any of them.
struct Reference {
    Handle<Object> object;
    std::shared_ptr<Asset> asset;

    explicit operator bool() const { return object || asset; }
};

template <>
struct ValueTraits<Reference> {
    static ValueType Type() { return {ValueType::Kind::Reference}; }
    static Value To(const Reference& value) { return value.asset ? Value(value.asset) : Value(value.object); }
    static Reference From(const Value& value) {
        const auto* asset = std::any_cast<std::shared_ptr<Asset>>(&value);
        return asset ? Reference{.asset = *asset} : Reference{.object = Unbox<Handle<Object>>(value)};
    }
};

template <std::derived_from<Asset> T>
struct ValueTraits<std::shared_ptr<T>> {
    static ValueType Type() {
        ValueType type{ValueType::Kind::Asset, &typeid(T)};
        if constexpr (requires { T::kExtensions; }) type.assetKind = AssetKind::Of<T>();
        return type;
    }
    static Value To(const std::shared_ptr<T>& value) { return std::shared_ptr<Asset>(value); }
    static std::shared_ptr<T> From(const Value& value) {
        const auto& asset = Unbox<std::shared_ptr<Asset>>(value);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (const Asset* other = asset.get(); other && !typed) ThrowWrongType(typeid(*other), typeid(T));
        return typed;
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    static ValueType Type() { return {.kind = ValueType::Kind::List, .parts = {&TypeOf<T>()}}; }
    static Value To(const std::vector<T>& list) {
        ValueList values;
        for (const T& element : list) values.push_back(ToValue(element));
        return values;
    }
    static std::vector<T> From(const Value& value) {
        std::vector<T> list;
        for (const Value& element : Unbox<ValueList>(value)) list.push_back(FromValue<T>(element));
        return list;
    }
};

template <class T>
struct ValueTraits<std::map<std::string, T>> {
    static ValueType Type() { return {.kind = ValueType::Kind::Map, .parts = {&TypeOf<T>()}}; }
    static Value To(const std::map<std::string, T>& map) {
        ValueMap values;
        for (const auto& [key, element] : map) values[key] = ToValue(element);
        return values;
    }
    static std::map<std::string, T> From(const Value& value) {
        std::map<std::string, T> map;
        for (const auto& [key, element] : Unbox<ValueMap>(value)) map[key] = FromValue<T>(element);
        return map;
    }
};

/// A plain struct becomes a record by listing its members:
///
///     static auto Members() { return std::tuple{Member{"name", &Param::name}, Member{"value", &Param::value}}; }
template <class Record, class T>
struct Member {
    const char* name;
    T Record::* pointer;

    const ValueType& Type() const { return TypeOf<T>(); }
    void Read(const ValueMap& values, Record& record) const {
        if (const auto found = values.find(name); found != values.end()) record.*pointer = FromValue<T>(found->second);
    }
};
template <class Record, class T>
Member(const char*, T Record::*) -> Member<Record, T>;

template <class T>
    requires requires { T::Members(); }
struct ValueTraits<T> {
    static ValueType Type() {
        return std::apply(
            [](auto... member) {
                return ValueType{.kind = ValueType::Kind::Record,
                                 .native = &typeid(T),
                                 .parts = {&member.Type()...},
                                 .names = {std::string(member.name)...},
                                 .initial = [] { return To(T{}); }};
            },
            T::Members());
    }
    static Value To(const T& record) {
        return std::apply([&](auto... member) { return ValueMap{{member.name, ToValue(record.*member.pointer)}...}; },
                          T::Members());
    }
    static T From(const Value& value) {
        T record{};
        std::apply([&](auto... member) { (member.Read(Unbox<ValueMap>(value), record), ...); }, T::Members());
        return record;
    }
};

/// Calls `function` with a list of values as its arguments.
template <class R, class... Args, class Function>
Value CallWithValues(const Function& function, const ValueList& arguments) {
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) -> Value {
        if constexpr (std::is_void_v<R>) {
            function(FromValue<Args>(arguments.at(kIndex))...);
            return {};
        } else {
            return ToValue(function(FromValue<Args>(arguments.at(kIndex))...));
        }
    }(std::index_sequence_for<Args...>{});
}

/// Converting a callback keeps its owner and its equality.
template <class R, class... Args>
struct ValueTraits<Callback<R(Args...)>> {
    using Typed = Callback<R(Args...)>;

    static ValueType Type() { return {.kind = ValueType::Kind::Callback, .parts = {&TypeOf<R>(), &TypeOf<Args>()...}}; }
    static Value To(const Typed& callback) {
        if (const auto* converted = callback.template FunctionAs<AsTyped>()) return converted->call;
        return Adapt<DynamicCall>(callback, AsDynamic{callback});
    }
    static Typed From(const Value& value) {
        const auto& call = Unbox<DynamicCall>(value);
        return Adapt<Typed>(call, AsTyped{call});
    }

private:
    struct AsDynamic {
        Typed callback;
        Value operator()(const ValueList& arguments) const { return CallWithValues<R, Args...>(callback, arguments); }
        bool operator==(const AsDynamic&) const = default;
    };

    struct AsTyped {
        DynamicCall call;
        R operator()(Args... args) const { return FromValue<R>(call(ValueList{ToValue(args)...})); }
        bool operator==(const AsTyped&) const = default;
    };

    template <class Result, class Original, class Adapter>
    static Result Adapt(const Original& original, Adapter adapter) {
        if (!original) return {};
        return original.Owner() ? Result(*original.Owner(), std::move(adapter)) : Result(Unowned{std::move(adapter)});
    }
};

template <class... Args>
struct ValueTraits<Event<Args...>> {
    using Listener = typename Event<Args...>::Listener;

    static ValueType Type() { return {.kind = ValueType::Kind::Event, .parts = TypeOf<Listener>().parts}; }
    static Value To(const Event<Args...>& event) { return ValueList{ToValue(Listener(Unowned{event}))}; }
    static Event<Args...> From(const Value& value) {
        Event<Args...> event;
        for (const Value& listener : Unbox<ValueList>(value)) event.Add(FromValue<Listener>(listener));
        return event;
    }
};

}  // namespace pomari
