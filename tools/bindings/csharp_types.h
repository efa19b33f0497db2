#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>

#include "engine/registry/type_info.h"

namespace pomari::bindings {

/// The names that are taken in one C# scope.
class NameScope {
public:
    /// The name as an identifier, with underscores added until it is free. Uses with different `signature`s are
    /// overloads and may share a name.
    std::string Take(std::string name, const std::optional<std::string>& signature = std::nullopt);

private:
    std::map<std::string, std::set<std::optional<std::string>>> uses;
};

bool IsIdentifier(std::string_view name);
std::string Quoted(std::string_view text);

/// Spells the registry's types and values in C#, and declares the enums and records that it meets.
class CSharpTypes {
public:
    /// `handWritten` are the names of the library's own types.
    explicit CSharpTypes(const std::set<std::string>& handWritten);

    /// Nothing for a class whose registered name is no identifier: that is how a class stays hidden from scripts.
    std::optional<std::string> ClassName(const TypeInfo& type) const;
    /// The full name of the nearest class from this one upwards that scripts know.
    std::string NearestClass(const TypeInfo* type) const;
    /// The full name of a type, or nothing when it has no C# form. An event's is that of its listeners.
    std::optional<std::string> Spell(const ValueType& type);
    /// An expression for a value, or nothing when only the engine can make it.
    std::optional<std::string> Literal(const Value& value, const ValueType& type);

    const std::string& Declarations() const { return declarations; }

private:
    std::optional<std::string> SpellPart(const ValueType& type);
    std::optional<std::string> SpellDelegate(const ValueType& type);
    std::string Declare(const ValueType& type);
    std::string EnumBody(const ValueType& type, NameScope& members) const;
    std::string RecordBody(const ValueType& type, NameScope& members);

    NameScope typeNames;
    std::map<std::type_index, std::string> named;
    std::string declarations;
};

}  // namespace pomari::bindings
