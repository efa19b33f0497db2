/*
 * Keeps the table of registered classes and finds them by name or by C++ type. Register fills both
 * indexes. Searches for members look at a class first and then climb through Base, which finds the
 * parent by its C++ type, until a parent is not registered.
 */
#include "engine/registry/type_info.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/error.h"

namespace pomari {
namespace {

// Filled before main and only read afterwards, so workers can use it too.
struct Registry {
    std::map<std::string, TypeInfo, std::less<>> byName;
    // Points into byName, whose entries stay in place as the map grows.
    std::unordered_map<std::type_index, const TypeInfo*> byNative;
};

Registry& Types() {
    // Made on first use, because registrations in different source files run in no fixed order.
    static Registry registry;
    return registry;
}

}  // namespace

void ThrowWrongType(const std::type_info& found, const std::type_info& wanted) {
    throw Error("Expected {}, not {}", NameOf(wanted), NameOf(found));
}

const TypeInfo* TypeInfo::Named(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Of(const std::type_info& native) {
    const auto found = Types().byNative.find(native);
    return found == Types().byNative.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types().byName) all.push_back(&type);
    return all;
}

const TypeInfo& TypeInfo::Require(std::string_view name) {
    const TypeInfo* type = Named(name);
    if (!type) throw Error("There is no class \"{}\"", name);
    return *type;
}

void TypeInfo::Register(TypeInfo type) {
    if (Named(type.name)) throw Error("Two classes are registered as \"{}\"", type.name);
    // Adds the entry under the name before the move empties it; from here on only the stored copy
    // may be read.
    TypeInfo& stored = Types().byName[type.name];
    stored = std::move(type);
    Types().byNative[*stored.native] = &stored;
}

bool TypeInfo::IsA(const std::type_info& other) const {
    // The direct base is compared by itself, so it matches even when it is not registered.
    return *native == other || *nativeBase == other || (Base() && Base()->IsA(other));
}

const AssetKind& TypeInfo::RequireAssetKind() const {
    if (!assetKind) throw Error("{} is no asset that can be loaded by path", name);
    return *assetKind;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const FieldInfo& own : fields) {
        if (own.name == field) return &own;
    }
    return Base() ? Base()->FindField(field) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, size_t parameterCount) const {
    for (const MethodInfo& own : methods) {
        // Overloads differ by parameter count alone; of two with the same count, the one declared
        // first wins.
        if (own.name == method && own.parameters.size() == parameterCount) return &own;
    }
    return Base() ? Base()->FindMethod(method, parameterCount) : nullptr;
}

}  // namespace pomari
