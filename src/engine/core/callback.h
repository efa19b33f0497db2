#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

namespace pomari {

/// Marks a capturing lambda as needing no owner, because it captures only values and handles.
template <class F>
struct Unowned {
    F function;
};
template <class F>
Unowned(F) -> Unowned<F>;

template <class Signature>
class Callback;

/// A function that names the object it belongs to, and reads as empty once that object is gone. Calling an empty one
/// does nothing.
///
///     Action a{this, &Panel::Close};    Action b{this, [this] { Close(); }};    Action c = &Driver::GoBack;
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    /// What is called. Derive from it where equality has a meaning of its own.
    struct Target {
        virtual ~Target() = default;
        virtual R Invoke(Args... args) = 0;
        virtual bool Equals(const Target& other) const { return this == &other; }
    };

    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A free or static function, or a lambda without captures.
    template <class F>
        requires((std::is_empty_v<F> || std::is_pointer_v<F>) && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) : target(Wrap(std::move(function))) {}

    template <class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    Callback(Unowned<F> unowned) : target(Wrap(std::move(unowned.function))) {}

    template <class F>
        requires(!std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(Handle<Object> owner, F function) : owner(owner), target(Wrap(std::move(function))) {}

    template <std::derived_from<Object> T, class Method, class Class>
    Callback(T* object, Method Class::* method)
        : owner(object), target(Wrap(BoundMethod<Class, Method>{object, method})) {}

    Callback(std::optional<Handle<Object>> owner, std::shared_ptr<Target> target)
        : owner(owner), target(std::move(target)) {}

    explicit operator bool() const { return target && (!owner || *owner); }
    const std::optional<Handle<Object>>& Owner() const { return owner; }
    /// The function object that is called, if it is of that class.
    template <class F>
    const F* FunctionAs() const {
        const auto* match = dynamic_cast<const FunctionTarget<F>*>(target.get());
        return match ? &match->function : nullptr;
    }

    R operator()(Args... args) const {
        if (!*this) return R();
        // Held here, because the function may replace or destroy this very callback.
        const std::shared_ptr<Target> running = target;
        return running->Invoke(std::forward<Args>(args)...);
    }

    /// Equal when both call the same method of the same object, or are copies of each other.
    bool operator==(const Callback& other) const {
        return target == other.target ||
               (target && other.target && owner == other.owner && target->Equals(*other.target));
    }

private:
    template <class Class, class Method>
    struct BoundMethod {
        Class* object;
        Method Class::* method;

        decltype(auto) operator()(Args... args) const { return (object->*method)(std::forward<Args>(args)...); }
        bool operator==(const BoundMethod&) const = default;
    };

    template <class F>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(F function) : function(std::move(function)) {}

        R Invoke(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
        bool Equals(const Target& other) const override {
            if constexpr (std::equality_comparable<F>) {
                const auto* same = dynamic_cast<const FunctionTarget*>(&other);
                return same && same->function == function;
            }
            return false;
        }

        F function;
    };

    template <class F>
    static std::shared_ptr<Target> Wrap(F function) {
        return std::shared_ptr<Target>(static_cast<Target*>(new FunctionTarget<F>(std::move(function))));
    }

    std::optional<Handle<Object>> owner;
    std::shared_ptr<Target> target;
};

using Action = Callback<void()>;

}  // namespace pomari
