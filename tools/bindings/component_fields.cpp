#include "bindings/component_fields.h"

#include "engine/core/json.h"
#include "engine/registry/type_info.h"
#include "engine/scene/component.h"

namespace pomari::bindings {
namespace {

using Kind = ValueType::Kind;

Json Extensions(const AssetKind& kind) {
    return Json(std::vector<std::string>(kind.extensions.begin(), kind.extensions.end()));
}

/// Where a value of this type names assets, as scene loading looks them up; null where it names none.
Json AssetsIn(const ValueType& type) {
    switch (type.kind) {
        case Kind::Asset: return type.assetKind ? Json{{"asset", Extensions(*type.assetKind)}} : Json();
        case Kind::Reference: return Json{{"assetOfClass", true}};
        case Kind::List:
        case Kind::Map: {
            Json element = AssetsIn(*type.parts[0]);
            return element.is_null() ? Json() : Json{{type.kind == Kind::List ? "list" : "map", std::move(element)}};
        }
        case Kind::Record: {
            Json members = Json::object();
            for (size_t member = 0; member < type.names.size(); ++member) {
                if (Json found = AssetsIn(*type.parts[member]); !found.is_null()) {
                    members[type.names[member]] = std::move(found);
                }
            }
            return members.empty() ? Json() : Json{{"members", std::move(members)}};
        }
        default: return {};
    }
}

}  // namespace

std::string WriteComponentFields() {
    Json components = Json::object(), assets = Json::object();
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->assetKind) assets[type->name] = Extensions(*type->assetKind);
        // As scene files look them up: a class that can be made, and then by the first field of each name.
        if (!type->create || !type->IsA(typeid(Component))) continue;
        Json& fields = components[type->name] = Json::object();
        for (const TypeInfo* owner = type; owner; owner = owner->Base()) {
            for (const FieldInfo& field : owner->fields) {
                const FieldInfo* found = type->FindField(field.name);
                if (found == &field && found->set) fields[field.name] = AssetsIn(*field.type);
            }
        }
    }
    return ToText(Json{{"components", std::move(components)}, {"assets", std::move(assets)}}) + "\n";
}

}  // namespace pomari::bindings
