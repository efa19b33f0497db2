/*
 * Turns a decoded blueprint into live objects in two passes. The first makes each node's object
 * under its parent and adds its components; the second sets the components' fields, which may
 * refer to any object of the set. Only then are the objects activated, in one step.
 */
#include "engine/scene/template.h"

#include "engine/core/log.h"
#include "engine/scene/blueprint.h"

namespace pomari {

std::shared_ptr<Template> Template::Decode(const AssetFile& file) {
    return std::make_shared<Template>(std::make_shared<Blueprint>(Blueprint::Read(file)));
}

Handle<SceneObject> Template::Instantiate(Handle<SceneObject> parent, const std::string& name) const {
    // Everything is put together asleep, so that no callback sees a half-made object.
    Blueprint::Instances objects, tops;
    for (const Blueprint::Node& node : blueprint->nodes) {
        // A parent must stand before its children in `nodes`, as its index is looked up among the
        // objects made so far.
        SceneObject& object = SceneObject::Create(node.name, node.parent ? objects[*node.parent] : parent);
        object.activeInHierarchy = false;
        object.active = node.active;
        object.tag = node.tag;
        object.layer = node.layer;
        // Without a rectangle the anchor point is zero, so the value is stored unchanged; once the
        // layout below is set, it counts from the anchors.
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        if (node.layout) object.Layout() = *node.layout;
        for (const Blueprint::Part& part : node.components) object.Add(*part.type);
        objects.push_back(&object);
        if (!node.parent) tops.push_back(&object);
    }
    if (tops.empty()) return {};
    if (!name.empty()) tops.front()->name = name;

    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& parts = blueprint->nodes[i].components;
        for (size_t j = 0; j < parts.size(); ++j) {
            for (const auto& [field, make] : parts[j].fields) {
                Guard([&] { field->set(*objects[i]->components[j], make(objects)); }, this->name);
            }
        }
    }
    SceneObject::RefreshActive(tops);
    return tops.front();
}

Handle<SceneObject> Instantiate(const std::string& path, Handle<SceneObject> parent, const std::string& name) {
    const auto source = resources::Load<Template>(path);
    return source ? source->Instantiate(parent, name) : nullptr;
}

}  // namespace pomari
