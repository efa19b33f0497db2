/*
 * Finds declared methods and fields by name and calls, reads or writes them on a given object.
 * `Invoke` and `FindField` look in a cache first, through `Entry`, and ask the type's description
 * when the place is still null. The cache keys are made of text, so the target itself is passed
 * along separately.
 */
#include "toolkit/delegate_extension.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace pomari::toolkit {
namespace {

// Goes by the object's actual class, not the one it is passed as.
const TypeInfo& TypeOfObject(const Object& object) {
    const TypeInfo* type = TypeInfo::Of(typeid(object));
    if (!type) throw Error("{} declares no members", NameOf(typeid(object)));
    return *type;
}

/// "name (Class)" for what is part of a scene, else the class alone.
std::string TextOf(const Object& object) {
    const auto* component = dynamic_cast<const Component*>(&object);
    const auto* named = component ? &component->Owner() : dynamic_cast<const SceneObject*>(&object);
    const std::string& className = TypeOfObject(object).name;
    return named ? Format("{} ({})", named->name, className) : className;
}

/// The cache's place for a member; null until the member has been found.
template <class Member>
const Member*& Entry(std::map<std::string, const Member*>& cache, const std::string& target, const std::string& name) {
    // For the field "count" of a Card on the object "Deck", the key is " ~Deck
    // (Card)__private__count". A new entry starts null, and the caller fills it through the
    // returned reference, which later insertions into the map leave valid.
    const auto [entry, isNew] = cache.try_emplace(Format(" ~{}__private__{}", target, name));
    if (isNew) log::Info("add:{}", entry->first);
    return entry->second;
}

}  // namespace

void DelegateExtension::InvokePrivateMethod(Object& sender, const std::string& methodName, const ValueList& param) {
    Invoke(TextOf(sender), TypeOfObject(sender), sender, methodName, param);
}

void DelegateExtension::InvokePrivateMethod(const std::string& className, const std::string& methodName,
                                            const ValueList& param) {
    const TypeInfo* type = TypeInfo::Named(className);
    if (!type) throw Error("There is no class {}", className);
    for (const Handle<Component> handle : SceneObject::FindAll<Component>()) {
        Component& component = *handle;
        const TypeInfo* own = TypeInfo::Of(typeid(component));
        // A component of a derived class counts too, but the method is sought in the named class.
        // Components whose class declares nothing are passed over.
        if (own && own->IsA(*type->native)) return Invoke(className, *type, component, methodName, param);
    }
    throw Error("No {} is active", className);
}

void DelegateExtension::Invoke(const std::string& targetText, const TypeInfo& type, Object& target,
                               const std::string& methodName, const ValueList& param) {
    const MethodInfo*& method = Entry(methodTree, targetText, methodName);
    // A key holds one method per name, so a call with another number of arguments looks again and
    // replaces it. A failed search stores null, so the next call searches afresh.
    if (!method || method->parameters.size() != param.size()) method = type.FindMethod(methodName, param.size());
    if (!method) throw Error("{} has no method {} for {} arguments", type.name, methodName, param.size());
    method->invoke(target, param);
}

const FieldInfo& DelegateExtension::FindField(Object& sender, const std::string& fieldName) {
    const FieldInfo*& field = Entry(valueTree, TextOf(sender), fieldName);
    if (!field) field = TypeOfObject(sender).FindField(fieldName);
    if (!field) throw Error("{} has no field {}", TextOf(sender), fieldName);
    return *field;
}

void DelegateExtension::Write(Object& sender, const std::string& fieldName, const Value& value) {
    const FieldInfo& field = FindField(sender, fieldName);
    // A field declared without a setter can be read but not written.
    if (!field.set) throw Error("The field {} of {} is read-only", fieldName, TextOf(sender));
    field.set(sender, value);
}

}  // namespace pomari::toolkit
