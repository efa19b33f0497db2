/*
 * Turns the registry's native types and values into C# source text: type names, initial values,
 * and the enum and record declarations that those names need. Spell is the centre: it answers with
 * a keyword, climbs to a class that scripts know, or calls Declare, which writes a declaration
 * when it first meets a native type and comes back to Spell for a record's fields. Names pass
 * through NameScope, so the constructor reserves the hand-written names and the classes before
 * anything is declared. The declarations grow as a side effect of spelling, so they must be read
 * after the last type has been spelled.
 */
#include "bindings/csharp_types.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace pomari::bindings {
namespace {

using Kind = ValueType::Kind;

/// As many as sdk/Interop/EngineCallback.cs has forms for.
constexpr size_t kMaxDelegateParameters = 4;

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameCharacter(char c) { return IsLower(c) || IsUpper(c) || IsDigit(c) || c == '_'; }

std::string Own(std::string_view name) { return Format("global::Pomari.{}", name); }

/// "pomari::Image::Fill" becomes "ImageFill".
std::string ShortName(const std::type_info& native) {
    // Splitting "::" at each colon leaves an empty piece, which is skipped along with pieces in
    // lower case such as namespaces. If nothing remains, the empty name is made usable by
    // NameScope::Take.
    std::string name;
    for (const std::string& piece : Split(NameOf(native), ':')) {
        if (!piece.empty() && IsUpper(piece[0])) name += piece;
    }
    return name;
}

std::string Number(float value) {
    // C# has no literal for these values, only named constants. The "f" below is needed because a
    // C# literal with a fraction is otherwise a double, which does not convert to float by itself.
    if (std::isnan(value)) return "float.NaN";
    if (std::isinf(value)) return value > 0 ? "float.PositiveInfinity" : "float.NegativeInfinity";
    return Format("{}f", value);
}

std::string Construct(std::string_view type, std::initializer_list<float> parts) {
    std::vector<std::string> numbers;
    for (const float part : parts) numbers.push_back(Number(part));
    return Format("new {}({})", Own(type), fmt::join(numbers, ", "));
}

}  // namespace

std::string NameScope::Take(std::string name, const std::optional<std::string>& signature) {
    // "max-speed" becomes "max_speed". The underscore in front then covers what is still no
    // identifier: "2d" becomes "_2d", and an empty name becomes "_".
    std::ranges::replace_if(name, std::not_fn(IsNameCharacter), '_');
    if (!IsIdentifier(name)) name.insert(0, "_");
    // A use without a signature clashes with every use of the name. Two uses with signatures clash
    // only when the signatures are equal, as C# overloads do.
    const auto isTaken = [&](const auto& others) {
        return !others.empty() && (!signature || others.contains(std::nullopt) || others.contains(signature));
    };
    while (isTaken(uses[name])) name += '_';
    // Recorded without the "@", since C# holds "@size" and "size" to be the same identifier.
    // Taking "size" twice without a signature gives "@size" and then "@size_".
    uses[name].insert(signature);
    // Every keyword is in lower case, and "@" makes an identifier of any word.
    return std::ranges::none_of(name, IsUpper) ? "@" + name : name;
}

// Accepts ASCII only, and lets C# keywords through, which Take deals with.
bool IsIdentifier(std::string_view name) {
    return !name.empty() && !IsDigit(name[0]) && std::ranges::all_of(name, IsNameCharacter);
}

// Makes a verbatim string, in which backslashes and line breaks stand for themselves and only a
// quote has to be doubled: a"b becomes @"a""b".
std::string Quoted(std::string_view text) {
    std::string quoted = "@\"";
    for (const char c : text) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

CSharpTypes::CSharpTypes(const std::set<std::string>& handWritten) {
    // Taken first, so that a registered class of the same name gets the underscore and the
    // library's own type keeps its name.
    for (const std::string& name : handWritten) typeNames.Take(name);
    for (const TypeInfo* type : TypeInfo::All()) {
        if (IsIdentifier(type->name)) named[*type->native] = typeNames.Take(type->name);
    }
}

std::optional<std::string> CSharpTypes::ClassName(const TypeInfo& type) const {
    // The lookup throws for a type that the constructor did not see, so it relies on every
    // TypeInfo coming from TypeInfo::All().
    return IsIdentifier(type.name) ? std::optional(named.at(*type.native)) : std::nullopt;
}

std::string CSharpTypes::NearestClass(const TypeInfo* type) const {
    while (type && !ClassName(*type)) type = type->Base();
    // Reached with null when no class up the chain is known to scripts, or when the caller had no
    // class to begin with, as for Kind::Reference.
    return Own(type ? *ClassName(*type) : "EngineObject");
}

std::optional<std::string> CSharpTypes::Spell(const ValueType& type) {
    switch (type.kind) {
        case Kind::None: return "void";
        case Kind::Any: return "object";
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Float: return "float";
        case Kind::Class:
        case Kind::Text: return "string";
        case Kind::Vector2: return Own("Vector2");
        case Kind::Vector3: return Own("Vector3");
        case Kind::Color: return Own("Color");
        // An enum registered without names has no members to declare, so scripts see the bare
        // number.
        case Kind::Enum: return type.names.empty() ? "int" : Declare(type);
        case Kind::Record: return Declare(type);
        case Kind::Reference: return NearestClass(nullptr);
        case Kind::Object: return NearestClass(TypeInfo::Of(*type.native));
        // An asset type that is not registered is spelled as Asset itself would be.
        case Kind::Asset: return NearestClass(TypeInfo::Of(TypeInfo::Of(*type.native) ? *type.native : typeid(Asset)));
        case Kind::List:
        case Kind::Map: {
            // A container has a C# form only if its element has one. A map always has string keys,
            // so a map of floats becomes Dictionary<string, float>.
            const auto element = SpellPart(*type.parts[0]);
            if (!element) return std::nullopt;
            return Format("global::System.Collections.Generic.{}{}>",
                          type.kind == Kind::List ? "List<" : "Dictionary<string, ", *element);
        }
        case Kind::Callback:
        case Kind::Event: return SpellDelegate(type);
    }
    return std::nullopt;
}

// The stored type and the declared kind must agree, or there is no literal. An int is the
// exception: it also serves enums and floats.
std::optional<std::string> CSharpTypes::Literal(const Value& value, const ValueType& type) {
    if (const auto* flag = std::any_cast<bool>(&value); flag && type.kind == Kind::Bool) return Format("{}", *flag);
    if (const auto* text = std::any_cast<std::string>(&value); text && type.kind == Kind::Text) return Quoted(*text);
    if (const auto* number = std::any_cast<float>(&value); number && type.kind == Kind::Float) return Number(*number);
    if (const auto* number = std::any_cast<int>(&value)) {
        // The brackets round the number matter for negative values: C# would read "(Type)-1" as a
        // subtraction.
        if (type.kind == Kind::Enum) return Format("({})({})", *Spell(type), *number);
        if (type.kind == Kind::Int || type.kind == Kind::Float) return Format("{}", *number);
    }
    if (const auto* v = std::any_cast<Vec2>(&value); v && type.kind == Kind::Vector2) {
        return Construct("Vector2", {v->x, v->y});
    }
    if (const auto* v = std::any_cast<Vec3>(&value); v && type.kind == Kind::Vector3) {
        return Construct("Vector3", {v->x, v->y, v->z});
    }
    if (const auto* c = std::any_cast<Color>(&value); c && type.kind == Kind::Color) {
        return Construct("Color", {c->r, c->g, c->b, c->a});
    }
    return std::nullopt;
}

std::optional<std::string> CSharpTypes::SpellPart(const ValueType& type) {
    // "void" cannot be a type argument or a field, and an event is no value that could be one, so
    // Spell's answers for these two kinds are held back here.
    return type.kind == Kind::None || type.kind == Kind::Event ? std::nullopt : Spell(type);
}

std::optional<std::string> CSharpTypes::SpellDelegate(const ValueType& type) {
    // The first part is the result and the rest are parameters. With no parts at all the unsigned
    // subtraction wraps to a huge number, so that case also leaves here, before parts[0] is read.
    if (type.parts.size() - 1 > kMaxDelegateParameters) return std::nullopt;
    const bool hasResult = type.parts[0]->kind != Kind::None;
    std::vector<const ValueType*> parts(type.parts.begin() + 1, type.parts.end());
    // Func names its result last, while the registry has it first: the parts int, float, string
    // become Func<float, string, int>.
    if (hasResult) parts.push_back(type.parts[0]);
    // The plain Action takes no angle brackets, so it cannot go through the format below.
    if (parts.empty()) return "global::System.Action";

    std::vector<std::string> arguments;
    for (const ValueType* part : parts) {
        const auto spelled = SpellPart(*part);
        if (!spelled) return std::nullopt;
        arguments.push_back(*spelled);
    }
    return Format("global::System.{}<{}>", hasResult ? "Func" : "Action", fmt::join(arguments, ", "));
}

std::string CSharpTypes::Declare(const ValueType& type) {
    if (!named.contains(*type.native)) {
        // The name is stored before the body is written, so that a record that refers to itself
        // finds it and the recursion ends.
        const std::string name = named[*type.native] = typeNames.Take(ShortName(*type.native));
        NameScope members;
        // C# refuses an enum member called "value__" and a class member with the name of its
        // class. Taking these first pushes such a member on to a name with an underscore.
        members.Take(type.kind == Kind::Enum ? "value__" : name);
        const std::string declaration =
            type.kind == Kind::Enum ? Format("public enum {} {{\n{}}}\n\n", name, EnumBody(type, members))
                                    : Format("public sealed partial class {} : global::Pomari.Record {{\n{}}}\n\n",
                                             name, RecordBody(type, members));
        // Appended only when complete, because spelling the fields may have appended the
        // declarations of other types in the meantime.
        declarations += declaration;
    }
    return Own(named.at(*type.native));
}

std::string CSharpTypes::EnumBody(const ValueType& type, NameScope& members) const {
    std::string body;
    // No numbers are written, so C# counts the members from 0. The casts that Literal makes fit
    // only while the names are listed in the order of their native values.
    for (const std::string& name : type.names) body += Format("    {},\n", members.Take(name));
    return body;
}

std::string CSharpTypes::RecordBody(const ValueType& type, NameScope& members) {
    const ValueMap initial = type.initial ? Unbox<ValueMap>(type.initial()) : ValueMap();
    std::string body;
    for (size_t i = 0; i < type.names.size(); ++i) {
        const auto spelled = SpellPart(*type.parts[i]);
        // A field without a C# form is left out of the class, and the others are still written.
        if (!spelled) continue;
        const auto given = initial.find(type.names[i]);
        const auto value = given == initial.end() ? std::nullopt : Literal(given->second, *type.parts[i]);
        // The attribute keeps the registered name, which Take may have altered: "max-speed" is
        // declared as "@max_speed". A field without a literal gets no initialiser and starts at
        // C#'s default.
        body += Format("    [global::Pomari.Interop.Named({})] public {} {}{};\n", Quoted(type.names[i]), *spelled,
                       members.Take(type.names[i]), value ? " = " + *value : "");
    }
    return body;
}

}  // namespace pomari::bindings
