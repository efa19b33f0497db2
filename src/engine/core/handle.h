#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace pomari {

struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Anything that a `Handle` can point to and that can own a callback or a routine. Lives on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return objectId; }
    /// The object with this id, or null once it is gone.
    static Object* WithId(ObjectId id);

private:
    ObjectId objectId;
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that does not own its target and reads as empty once the target is gone. Using an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id(target ? target->Id() : ObjectId{}) {}
    template <std::derived_from<T> U>
    Handle(U& target) : id(target.Id()) {}
    template <class U>
        requires(!std::same_as<T, U> && std::derived_from<U, T>)
    Handle(Handle<U> other) : id(other.Id()) {}

    T* Get() const { return static_cast<T*>(Object::WithId(id)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle();
        return *target;
    }
    explicit operator bool() const { return Object::WithId(id) != nullptr; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Object::WithId(id));
    }

    ObjectId Id() const { return id; }
    /// All empty handles are equal.
    friend bool operator==(Handle a, Handle b) { return Object::WithId(a.id) == Object::WithId(b.id); }

private:
    ObjectId id;
};

}  // namespace pomari
