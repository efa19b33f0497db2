#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace pomari {

/// A named node of the scene. It owns its components and its children; everyone else holds a `Handle`.
class SceneObject final : public Transform {
public:
    using Owned = std::vector<std::unique_ptr<SceneObject>>;

    static void Describe(Type<SceneObject>& type);

    static SceneObject& Create(std::string name, Handle<SceneObject> parent = {});

    /// The first active object of that name anywhere; "a/b" is the child b of an object a. Doomed ones are skipped.
    static Handle<SceneObject> Find(std::string_view path);
    static Handle<SceneObject> FindWithTag(std::string_view tag);
    /// The components of that class on every active object, in hierarchy order.
    template <class T>
    static std::vector<Handle<T>> FindAll() {
        std::vector<Handle<T>> found;
        for (const auto& top : TopLevel()) top->Collect(found, false);
        return found;
    }
    template <class T>
    static Handle<T> FindFirst() {
        const auto all = FindAll<T>();
        return all.empty() ? Handle<T>() : all.front();
    }

    std::string name;
    std::string tag;
    int layer = 0;  ///< From 0 to 31.

    /// The names from the top down, joined by "/".
    std::string Path() const;

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Deactivating ends the routines of this object and of those below it.
    void SetActive(bool value);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    /// Lets a top-level object, with all below it, survive scene changes.
    void KeepAcrossScenes() { kept = true; }

    Handle<SceneObject> Parent() const { return RawParent(); }
    /// Becomes the last child, or with an empty handle a top-level object. The local values stay.
    void SetParent(Handle<SceneObject> parent);
    /// The same, but the object stays where it is in the world.
    void SetParentInPlace(Handle<SceneObject> parent);
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// These include inactive children and skip doomed ones.
    Handle<SceneObject> Child(std::string_view path) const;
    Handle<SceneObject> ChildAt(int index) const;
    std::vector<Handle<SceneObject>> Children() const;
    int ChildCount() const { return static_cast<int>(Children().size()); }

    /// On an active object, `OnCreate` runs before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(const TypeInfo& type);
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->doomed) return match;
        }
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Handle<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this object or the nearest one above it.
    template <class T>
    Handle<T> GetAbove() const {
        const Handle<T> own = Get<T>();
        return own || !above ? own : RawParent()->GetAbove<T>();
    }
    /// On this object and below it, in hierarchy order.
    template <class T>
    std::vector<Handle<T>> GetAllBelow(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        Collect(found, includeInactive);
        return found;
    }
    std::vector<Handle<Component>> Components() const;

    /// Calls the declared method of that name on every component that has one, and tells whether any had.
    template <class... Args>
    bool Send(std::string_view method, const Args&... arguments) {
        return SendValues(method, ValueList{ToValue(arguments)...});
    }
    bool SendValues(std::string_view method, const ValueList& arguments);

    /// For the engine's own walks, which must not change the hierarchy while they read these.
    static const Owned& TopLevel();
    const Owned& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<Handle<T>>& found, bool includeInactive) const {
        if (doomed || !(active || includeInactive)) return;
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->doomed) found.push_back(match);
        }
        for (const auto& child : children) child->Collect(found, includeInactive);
    }

    SceneObject* RawParent() const { return static_cast<SceneObject*>(above); }
    Owned& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Doom();
    /// Brings the active flags below this object up to date and lists the components whose flag changed.
    void UpdateActiveFlags(std::vector<Handle<Component>>& changed);
    /// Applies a change of the active state of several objects as one step.
    static void RefreshActive(const std::vector<SceneObject*>& objects);
    void Notify(void (Component::*callback)()) const;
    bool RetireComponents();
    void DeleteNow();
    void DeleteNow(Component& component);

    std::vector<std::unique_ptr<Component>> components;
    Owned children;
    bool active = true;
    bool activeInHierarchy = false;
    bool doomed = false;
    bool kept = false;
};

}  // namespace pomari
