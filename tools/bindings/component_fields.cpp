#include "bindings/component_fields.h"

#include "engine/core/json.h"
#include "engine/registry/type_info.h"
#include "engine/scene/component.h"

namespace pomari::bindings {

std::string WriteComponentFields() {
    Json components = Json::object();
    for (const TypeInfo* type : TypeInfo::All()) {
        // As scene files look them up: a class that can be made, and then by the first field of each name.
        if (!type->create || !type->IsA(typeid(Component))) continue;
        Json& fields = components[type->name] = Json::array();
        for (const TypeInfo* owner = type; owner; owner = owner->Base()) {
            for (const FieldInfo& field : owner->fields) {
                const FieldInfo* found = type->FindField(field.name);
                if (found == &field && found->set) fields.push_back(field.name);
            }
        }
    }
    return ToText(components) + "\n";
}

}  // namespace pomari::bindings
