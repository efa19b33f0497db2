/*
 * Copies an object with everything below it, as a sibling of the original. A first pass makes the
 * objects and components and notes each original with its twin; a second copies the fields. It
 * needs the complete list of twins, because a field may refer to any object or component in the
 * tree.
 */
#include "engine/scene/clone.h"

namespace pomari {
namespace {

using Twins = std::vector<std::pair<Object*, Object*>>;

void CopyShape(SceneObject& from, SceneObject& to, Twins& twins) {
    twins.emplace_back(&from, &to);
    to.tag = from.tag;
    to.layer = from.layer;
    if (from.HasRect()) to.Layout() = from.Layout();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (const Handle<Component> handle : from.Components()) {
        Component& component = *handle;
        const TypeInfo* type = TypeInfo::Of(typeid(component));
        // Components whose type is not registered or cannot be created are left out of the copy.
        if (type && type->create) twins.emplace_back(&component, &to.Add(*type));
    }
    for (const Handle<SceneObject> child : from.Children()) {
        SceneObject& copy = SceneObject::Create(child->name, to);
        copy.SetActive(child->IsActive());
        CopyShape(*child, copy, twins);
    }
}

void CopyFields(Component& from, Object& to, const Twins& twins) {
    // Goes up through the base types, so that inherited fields are copied too.
    for (const TypeInfo* type = TypeInfo::Of(typeid(from)); type; type = type->Base()) {
        for (const FieldInfo& field : type->fields) {
            if (!field.set) continue;
            Value value = field.get(from);
            for (const auto& [original, twin] : twins) {
                const auto* target = std::any_cast<Handle<Object>>(&value);
                // A reference into the copied tree is turned to the twin, while one to something
                // outside keeps its target.
                if (target && target->Get() == original) value = Handle<Object>(twin);
            }
            field.set(to, value);
        }
    }
}

}  // namespace

SceneObject& Clone(SceneObject& original) {
    // Put together while inactive, so that no callback sees a half-made copy.
    SceneObject& copy = SceneObject::Create(original.name, original.Parent());
    copy.SetActive(false);
    Twins twins;
    CopyShape(original, copy, twins);
    for (const auto& [from, to] : twins) {
        if (auto* component = dynamic_cast<Component*>(from)) CopyFields(*component, *to, twins);
    }
    // Comes last, when all fields are in place.
    copy.SetActive(original.IsActive());
    return copy;
}

}  // namespace pomari
