/*
 * Turns the JSON of a field into a Maker, a function that yields the value once the objects of an
 * instance exist. Read picks a reader by the kind of the type, and lists, maps and records call it
 * again for their parts. Paths, classes, methods and assets are resolved while reading, so a
 * mistake in the file shows up before anything is built. What differs between instances is kept as
 * node and component indices, which the makers look up in the objects they are given.
 */
#include "engine/scene/field_reader.h"

#include <algorithm>

#include "engine/core/json_values.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

using namespace json_values;
using Instances = Blueprint::Instances;
using Maker = Blueprint::Maker;
using Kind = ValueType::Kind;

// For values that do not depend on the instance: the maker ignores the objects and returns a copy
// of the same value each time.
Maker Constant(Value value) {
    return [value = std::move(value)](const Instances&) { return value; };
}

// The position of the name is the value: with the names Left, Right and Up, the text "Right" gives
// 1. JSON that is not text is read as a number.
int ReadEnum(const Json& json, const ValueType& type) {
    if (!json.is_string()) return ReadInt(json);
    const auto found = std::ranges::find(type.names, ReadText(json));
    if (found == type.names.end()) throw Error("expected one of {}", ToText(type.names));
    return static_cast<int>(found - type.names.begin());
}

// A map has one type for all its members, while a record pairs the name at an index with the part
// at the same index.
const ValueType& MemberType(const ValueType& type, const std::string& name) {
    if (type.kind == Kind::Map) return *type.parts[0];
    const auto found = std::ranges::find(type.names, name);
    if (found == type.names.end()) throw Error("unknown member");
    return *type.parts[found - type.names.begin()];
}

/// A listener that calls a method of one of the new components, with a fixed argument or those of the event.
Maker Bind(size_t node, size_t part, const MethodInfo* method, Maker argument) {
    // Captures indices instead of a component, so one maker can serve many instances and bind each
    // to its own component.
    return [=](const Instances& objects) -> Value {
        Component* component = objects[node]->OwnedComponents()[part].get();
        // The fixed argument is made here, when the instance is built, and not when the event
        // fires. It needs `objects`, because it may itself be a reference into the instance.
        const ValueList fixed = argument ? ValueList{argument(objects)} : ValueList{};
        return DynamicCall(component, [=](const ValueList& given) {
            return method->invoke(*component, fixed.empty() ? given : fixed);
        });
    };
}

}  // namespace

Maker FieldReader::Read(const Json& json, const ValueType& type) const {
    switch (type.kind) {
        case Kind::Bool: return Constant(ReadBool(json));
        case Kind::Int: return Constant(ReadInt(json));
        case Kind::Float: return Constant(ReadFloat(json));
        case Kind::Text: return Constant(ReadText(json));
        case Kind::Vector2: return Constant(ReadVec2(json));
        case Kind::Vector3: return Constant(ReadVec3(json));
        case Kind::Color: return Constant(ReadColor(json));
        case Kind::Enum: return Constant(ReadEnum(json, type));
        case Kind::Asset: return Constant(ReadAsset(json, type));
        case Kind::Object: return ReadReference(json, type);
        case Kind::Reference:
            // An object names an asset by its class, and anything else is read as a path to an
            // object or component of whatever class.
            return json.is_object() ? Constant(ReadAssetOfClass(json)) : ReadReference(json, TypeOf<Handle<Object>>());
        case Kind::Class: return Constant(TypeInfo::Require(ReadText(json)).name);
        case Kind::List: return ReadList(json, *type.parts[0]);
        case Kind::Map:
        case Kind::Record: return ReadMembers(json, type);
        case Kind::Callback: return ReadBinding(json, type);
        case Kind::Event:
            // A single binding counts as a list of one, so an event accepts both forms.
            return ReadList(json.is_array() ? json : Json::array({json}),
                            {.kind = Kind::Callback, .parts = type.parts});
        case Kind::None:
        case Kind::Any: break;
    }
    throw Error("cannot be set from a file");
}

Maker FieldReader::ReadList(const Json& json, const ValueType& element) const {
    std::vector<Maker> makers;
    for (const Json& entry : ExpectList(json)) {
        // The size before the push is the index of the entry being read: the third entry is read
        // under "[2]".
        makers.push_back(At(Format("[{}]", makers.size()), [&] { return Read(entry, element); }));
    }
    return [makers](const Instances& objects) -> Value {
        ValueList values;
        for (const Maker& make : makers) values.push_back(make(objects));
        return values;
    };
}

// Maps and records both become a ValueMap that holds just the members the file names.
Maker FieldReader::ReadMembers(const Json& json, const ValueType& type) const {
    std::map<std::string, Maker> makers;
    for (const auto& [name, entry] : ExpectObject(json).items()) {
        makers[name] = At(name, [&] { return Read(entry, MemberType(type, name)); });
    }
    return [makers](const Instances& objects) -> Value {
        ValueMap values;
        for (const auto& [name, make] : makers) values[name] = make(objects);
        return values;
    };
}

// The text is a path, optionally followed by a colon and a component key, as in "Panel:Button". A
// bare path means the object itself if the field can hold one, and otherwise the first component
// there that fits the type. Null gives an empty handle.
Maker FieldReader::ReadReference(const Json& json, const ValueType& type) const {
    if (json.is_null()) return Constant(Handle<Object>());
    const std::vector<std::string> pieces = Split(ReadText(json), ':');
    const size_t target = FindNode(pieces[0]);
    const bool namesComponent = pieces.size() > 1;
    if (!namesComponent && TypeInfo::Of(typeid(SceneObject))->IsA(*type.native)) {
        return [target](const Instances& objects) -> Value { return Handle<Object>(objects[target]); };
    }
    const auto& parts = nodes[target].components;
    for (size_t part = 0; part < parts.size(); ++part) {
        if (!parts[part].type->IsA(*type.native) || (namesComponent && parts[part].key != pieces[1])) continue;
        // `part` is an index into the node's component list and is used on the made object's list,
        // so the two must have the same order.
        return [target, part](const Instances& objects) -> Value {
            return Handle<Object>(objects[target]->OwnedComponents()[part].get());
        };
    }
    throw Error("{} is no {}", ToText(json), NameOf(*type.native));
}

Maker FieldReader::ReadBinding(const Json& json, const ValueType& type) const {
    // A plain text is short for a binding with just a method: "Close" reads like {"method":
    // "Close"}.
    const Json binding = json.is_string() ? Json{{"method", json}} : ExpectObject(json);
    for (const auto& [key, entry] : binding.items()) {
        if (key != "method" && key != "target" && key != "argument") throw Error("unknown key \"{}\"", key);
    }
    const std::string name = At("method", [&] { return ReadText(binding.value("method", Json())); });
    const bool hasTarget = binding.contains("target"), hasArgument = binding.contains("argument");

    // Without a target, the nearest object upwards that has the method receives the call.
    std::optional<size_t> target = hasTarget ? FindNode(ReadText(binding["target"])) : node;
    // A given target is the one node tried, as the step then ends the loop. Without one, the step
    // climbs to the parent until the top level has been passed.
    for (; target; target = hasTarget ? std::nullopt : nodes[*target].parent) {
        const auto& parts = nodes[*target].components;
        for (size_t part = 0; part < parts.size(); ++part) {
            // The type has one part more than the event has arguments: with three parts, a method
            // with two parameters is looked for first, then one with none. A fixed argument calls
            // for exactly one parameter and has no such fallback.
            const MethodInfo* method = parts[part].type->FindMethod(name, hasArgument ? 1 : type.parts.size() - 1);
            if (!method && !hasArgument) method = parts[part].type->FindMethod(name, 0);
            if (!method) continue;
            return Bind(*target, part, method,
                        hasArgument ? Read(binding["argument"], *method->parameters[0]) : nullptr);
        }
    }
    throw Error("no component has a fitting method \"{}\"", name);
}

Value FieldReader::ReadAsset(const Json& json, const ValueType& type) const {
    if (json.is_null()) return std::shared_ptr<Asset>();
    if (!type.assetKind) throw Error("cannot be set from a file");
    return Counted(assets.Require(*type.assetKind, ReadText(json)));
}

Value FieldReader::ReadAssetOfClass(const Json& json) const {
    // The one key is the asset class and its value the path, so an empty object or a second key is
    // an error.
    if (json.size() != 1) throw Error("expected one asset class with a path");
    return Counted(assets.Require(TypeInfo::Require(json.begin().key()).RequireAssetKind(), ReadText(json.front())));
}

std::shared_ptr<Asset> FieldReader::Counted(std::shared_ptr<Asset> asset) const {
    // Counts uses, not distinct assets: one with 40 parts that three fields show adds 120. The
    // count is a reference shared beyond this reader, and reaching the limit exactly is still
    // allowed.
    shownParts += asset->PartsPerUse();
    if (shownParts > Blueprint::kMaxShownParts) {
        throw Error(
            "with its templates filled in, the file's objects show more than {} bones, slots and displays of "
            "figures",
            Blueprint::kMaxShownParts);
    }
    return asset;
}

// Walks from the node that holds the field. From A/B, the path "C/D" looks for C below A/B, then
// below A, then at the top level, and D must be a direct child of the C found first. A leading "."
// or ".." uses up the wider search, so "./C" finds just a direct child.
size_t FieldReader::FindNode(const std::string& path) const {
    std::optional<size_t> current = node;
    bool isFirst = true;
    for (const std::string& name : Split(path, '/')) {
        if (name == "..") {
            // Above a top-level node there is no parent, so the path fails below instead of
            // staying at the top.
            current = nodes[*current].parent;
        } else if (name != ".") {
            std::optional<size_t> scope = current;
            current = FindChild(scope, name);
            // Like a variable, the first name is looked up in ever wider scopes.
            while (isFirst && !current && scope) current = FindChild(scope = nodes[*scope].parent, name);
        }
        if (!current) throw Error("no object \"{}\"", path);
        isFirst = false;
    }
    return *current;
}

std::optional<size_t> FieldReader::FindChild(std::optional<size_t> parent, const std::string& name) const {
    // The search starts behind the parent, which relies on the list placing children after their
    // parents. No parent means the top level. Of several children with the same name, the first is
    // taken.
    for (size_t i = parent ? *parent + 1 : 0; i < nodes.size(); ++i) {
        if (nodes[i].parent == parent && nodes[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace pomari
