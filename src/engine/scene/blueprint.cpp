/*
 * Turns a scene or template file into a flat list of checked nodes. Each object has its template
 * filled in, is counted against the limits, has its keys read into a node, and is followed by its
 * children, so that parents stand before them. Templates are cached by path for the one file. The
 * fields of components are read in a second pass, when all nodes are known; it relies on the
 * written components being kept in step with the nodes.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/text_asset.h"
#include "engine/core/json_members.h"
#include "engine/core/json_values.h"
#include "engine/scene/component.h"
#include "engine/scene/field_reader.h"

namespace pomari {
namespace {

using namespace json_values;

// Counts along one path, through templates based on templates and through children that use them.
// A chain of 16 is read, and the 17th is refused.
constexpr int kMaxTemplateDepth = 16;

struct NamedAnchor {
    std::string_view name;
    Rect anchors;
};

// Each entry holds the lower left and the upper right anchor, with y upwards. The two are the same
// point except for "stretch", which spans the whole parent.
constexpr NamedAnchor kAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},    {"top", {{0.5f, 1}, {0.5f, 1}}},          {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},  {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
};

void OverrideChildren(Json& base, const Json& changes);

// Takes a name from the table, or four numbers: the minimum x and y, then the maximum x and y.
Rect ReadAnchors(const Json& json) {
    if (json.is_array() && json.size() == 4) {
        return {{ReadFloat(json[0]), ReadFloat(json[1])}, {ReadFloat(json[2]), ReadFloat(json[3])}};
    }
    const auto* found = std::ranges::find(kAnchors, ReadText(json), &NamedAnchor::name);
    if (found == std::end(kAnchors)) throw Error("unknown anchor {}", ToText(json));
    return found->anchors;
}

int ReadLayer(const Json& json) {
    const int layer = ReadInt(json);
    if (layer < 0 || layer > 31) throw Error("expected a layer from 0 to 31");
    return layer;
}

/// Lays `changes` over `base`: components field by field, children by name, everything else replaced.
void Override(Json& base, const Json& changes) {
    JsonMembers into(base);
    for (const auto& [key, value] : ExpectObject(changes).items()) {
        if (key == "components") {
            Json& components = into[key];
            if (components.is_null()) components = Json::object();
            ExpectObject(components);
            JsonMembers ofType(components);
            for (const auto& [component, fields] : ExpectObject(value).items()) {
                Json& existing = ofType[component];
                if (existing.is_null()) existing = Json::object();
                ExpectObject(existing);
                JsonMembers existingFields(existing);
                // A field's value is replaced whole, even if it is a list. Laying {"x": 5} over
                // {"x": 1, "y": 2} gives x = 5 and keeps y = 2.
                for (const auto& [field, fieldValue] : ExpectObject(fields).items()) existingFields[field] = fieldValue;
            }
        } else if (key == "children" && into.Has(key)) {
            // If the base has no children, the branch below takes the list as it is written.
            OverrideChildren(into[key], value);
        } else {
            into[key] = value;
        }
    }
}

/// A child of the same name as one in `base` is laid over the first such, and any other is added.
void OverrideChildren(Json& base, const Json& changes) {
    std::unordered_map<std::string, size_t> byName;
    // Names are compared as written, because a child's own template is filled in only when its
    // node is added.
    const auto nameOf = [](const Json& child) { return ToText(ExpectObject(child).value("name", Json())); };
    for (size_t index = 0; index < ExpectList(base).size(); ++index) byName.try_emplace(nameOf(base[index]), index);
    for (const Json& child : ExpectList(changes)) {
        // A new name is entered with the index it is about to get. With two in the base and two
        // changes both called "c", the first is appended at 2 and the second is laid over it.
        const auto [same, added] = byName.try_emplace(nameOf(child), base.size());
        added ? base.push_back(child) : Override(base[same->second], child);
    }
}

class BlueprintReader {
public:
    explicit BlueprintReader(AssetSource& assets) : assets(assets) {}

    Blueprint Read(const Json& file) {
        if (ExpectObject(file).contains("objects")) {
            if (file.size() > 1) throw Error("a scene has only the key \"objects\"");
            for (const Json& object : ExpectList(file["objects"])) AddNode(object, std::nullopt, 0);
        } else {
            AddNode(file, std::nullopt, 0);
        }
        // Fields come last, because they may refer to objects further down.
        for (size_t node = 0; node < blueprint.nodes.size(); ++node) {
            At(PathOf(node), [&] { ReadFields(node); });
        }
        // Moves the result out, so a reader serves for one file only.
        return std::move(blueprint);
    }

private:
    std::string PathOf(size_t index) const {
        const Blueprint::Node& node = blueprint.nodes[index];
        // Ends at a root, because a parent's index is always lower than its child's.
        return node.parent ? PathOf(*node.parent) + "/" + node.name : node.name;
    }

    /// A template with those that it starts from filled in, and how many they are with itself.
    struct Expanded {
        Json object;
        int templates;
    };

    /// The object with the template it is based on filled in. `depth` counts the templates on the way to it.
    Json Expand(const Json& object, int& depth) {
        if (!ExpectObject(object).contains("template")) return object;
        const std::string path = ReadText(object["template"]);
        // The reference stays good while more templates are added, since an unordered_map does not
        // move its elements.
        const Expanded& base = TemplateAt(path, depth + 1);
        depth += base.templates;
        // Checked here as well, because a template from the cache skips the check in `TemplateAt`.
        // At depth 14, a cached one that stands for 3 gives 17 and is refused.
        if (depth > kMaxTemplateDepth) throw Error("the template \"{}\" contains itself", path);
        // The cached template is shared by all its users, so the changes are laid over a copy.
        Json expanded = base.object;
        Override(expanded, object);
        return expanded;
    }

    /// Reads a template at its first use only: one that is used a thousand times would otherwise be parsed as often.
    /// `depth` counts the templates on the way to it, itself among them.
    const Expanded& TemplateAt(const std::string& path, int depth) {
        if (const auto found = templates.find(path); found != templates.end()) return found->second;
        // A template enters the cache only once it is filled in, so one that is based on itself
        // comes back here, one deeper each time, until this stops it.
        if (depth > kMaxTemplateDepth) throw Error("the template \"{}\" contains itself", path);
        const auto file = assets.Require<TextAsset>(path);
        int reached = depth;
        Json object = Expand(At(path, [&] { return ParseJson(file->text, Blueprint::kMaxFileValues); }), reached);
        // `Expand` has raised `reached` by the templates below this one. Read at depth 2 with one
        // more beneath it, that is 3 - 2 + 1 = 2.
        return templates.try_emplace(path, Expanded{std::move(object), reached - depth + 1}).first->second;
    }

    /// Counts what an object adds, before anything is made of it.
    void Count(const Json& components) {
        // The object being counted is already in the list, so exactly `kMaxObjects` are allowed.
        if (blueprint.nodes.size() > Blueprint::kMaxObjects) {
            throw Error("with its templates filled in, the file makes more than {} objects", Blueprint::kMaxObjects);
        }
        fieldValues += CountValues(components);
        if (fieldValues > Blueprint::kMaxFieldValues) {
            throw Error("with its templates filled in, the fields of its objects hold more than {} values",
                        Blueprint::kMaxFieldValues);
        }
    }

    static size_t CountValues(const Json& json) {
        // Lists and objects count as well as what they hold: {"A": {"size": [1, 2]}} makes 5,
        // which are two objects, one list and two numbers.
        size_t count = 1;
        if (json.is_structured()) {
            for (const Json& part : json) count += CountValues(part);
        }
        return count;
    }

    void AddNode(const Json& written, std::optional<size_t> parent, int depth) {
        const size_t index = blueprint.nodes.size();
        // A provisional name, so that an error while the template is filled in can already tell
        // the place. `ReadKey` later puts in the final one, which may come from the template.
        const Json name = written.is_object() ? written.value("name", Json()) : Json();
        blueprint.nodes.push_back({.parent = parent, .name = name.is_string() ? name.get<std::string>() : "(unnamed)"});
        const Json object = At(PathOf(index), [&] {
            Json expanded = Expand(written, depth);
            if (!expanded.contains("name")) throw Error("an object needs a \"name\"");
            Count(expanded.value("components", Json()));
            for (const auto& [key, value] : expanded.items()) {
                At(key, [&] { ReadKey(blueprint.nodes[index], key, value); });
            }
            return expanded;
        });
        // Must come before the children are added: the entry at `index` then belongs to the node
        // at `index`, as `ReadFields` expects.
        components.push_back(object.value("components", Json::object()));
        // `depth` now includes this object's templates, so a template that has itself as a child
        // is stopped too, instead of growing without end.
        for (const Json& child : object.value("children", Json::array())) AddNode(child, index, depth);
    }

    static void ReadKey(Blueprint::Node& node, const std::string& key, const Json& value) {
        // Made by the first of "size", "pivot" and "anchor", and shared by the others. A node with
        // none of these keys has no layout.
        const auto layout = [&]() -> RectLayout& { return node.layout ? *node.layout : node.layout.emplace(); };
        if (key == "name") {
            node.name = ReadText(value);
        } else if (key == "tag") {
            node.tag = ReadText(value);
        } else if (key == "layer") {
            node.layer = ReadLayer(value);
        } else if (key == "active") {
            node.active = ReadBool(value);
        } else if (key == "position") {
            node.position = ReadVec3(value);
        } else if (key == "rotation") {
            // A single number is a turn about the z axis.
            node.rotation = value.is_number() ? Vec3(0, 0, ReadFloat(value)) : ReadVec3(value);
        } else if (key == "scale") {
            node.scale = value.is_number() ? Vec3(ReadFloat(value)) : ReadVec3(value, 1);
        } else if (key == "size") {
            layout().sizeDelta = ReadVec2(value);
        } else if (key == "pivot") {
            layout().pivot = ReadVec2(value);
        } else if (key == "anchor") {
            const Rect anchors = ReadAnchors(value);
            layout().anchorMin = anchors.min;
            layout().anchorMax = anchors.max;
        } else if (key == "components") {
            for (const auto& [component, fields] : ExpectObject(value).items()) {
                // Only the type is settled here. The part's fields stay empty until the second
                // pass.
                node.components.push_back({component, &FindComponentType(component)});
            }
        } else if (key == "children") {
            // Only the kind of value is checked, as `AddNode` goes through the children itself.
            // "template" passes without an error below because `Expand` has dealt with it.
            ExpectList(value);
        } else if (key != "template") {
            throw Error("unknown key");
        }
    }

    static const TypeInfo& FindComponentType(const std::string& key) {
        // A suffix lets one object hold several components of a type, whose keys would otherwise
        // be the same: "Light#2" looks up "Light". Without a "#", the whole key is taken.
        const TypeInfo* type = TypeInfo::Named(key.substr(0, key.find('#')));
        if (!type || !type->create || !type->IsA(typeid(Component))) throw Error("unknown component \"{}\"", key);
        return *type;
    }

    void ReadFields(size_t node) {
        const FieldReader reader(blueprint, node, assets, shownParts);
        // The parts were made from the written components, in their order.
        auto written = components[node].begin();
        for (Blueprint::Part& part : blueprint.nodes[node].components) {
            const Json& fields = *written++;
            At(part.key, [&] { ExpectObject(fields); });
            for (const auto& [name, value] : fields.items()) {
                At(part.key + "." + name, [&] {
                    const FieldInfo* field = part.type->FindField(name);
                    // A field that can be read but not set is refused in the same way as an
                    // unknown one.
                    if (!field || !field->set) throw Error("unknown field");
                    part.fields.emplace_back(field, reader.Read(value, *field->type));
                });
            }
        }
    }

    AssetSource& assets;
    Blueprint blueprint;
    // Has one entry for each node, at the same index.
    std::vector<Json> components;  ///< Each node's "components", as written.
    /// By the path that they are used by, for the reading of one file.
    std::unordered_map<std::string, Expanded> templates;
    size_t fieldValues = 0;
    size_t shownParts = 0;
};

}  // namespace

Blueprint Blueprint::Read(const AssetFile& file) {
    return BlueprintReader(file.source).Read(ParseJson(file.bytes, kMaxFileValues));
}

}  // namespace pomari
