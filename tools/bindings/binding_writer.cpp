/*
 * Generates the C# source through which scripts reach the registered classes. `WriteBindings`
 * collects the hand-written type names, hands them to one `CSharpTypes`, and runs a `ClassWriter`
 * for each type that has a class name. A writer declares members in `body` and adds the `Binding`
 * fields that they call through to `bindings`. All writers share the `CSharpTypes`, and its
 * declarations are appended after every type has been spelled.
 */
#include "bindings/binding_writer.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <sstream>

#include "bindings/csharp_types.h"
#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "engine/storage/files.h"

namespace pomari::bindings {
namespace {

using Kind = ValueType::Kind;

/// The public types of the hand-written sources. Partial classes are left out: those complete a registered class.
std::set<std::string> HandWrittenTypes(const std::string& sdkFolder) {
    // The generated code itself refers to `Pomari.Interop`, so this name is taken from the start.
    std::set<std::string> names{"Interop"};
    // Looks only at files directly in the folder, not in its subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(sdkFolder)) {
        if (entry.path().extension() != ".cs") continue;
        std::istringstream words(files::Read(entry.path()).value());
        // Slides a window of three words over the text. In "public sealed class Foo" the window
        // ends as sealed, class, Foo and the name is kept; in "public partial class Foo" the word
        // before is "partial", so it is not.
        for (std::string before, keyword, word; words >> word; before = std::exchange(keyword, word)) {
            const bool declares = keyword == "class" || keyword == "struct" || keyword == "enum";
            const bool isWhole = before == "public" || before == "static" || before == "sealed" || before == "abstract";
            if (declares && isWhole && IsIdentifier(word)) names.insert(word);
        }
    }
    return names;
}

/// Writes one class. Each member is a line that hands its arguments to a binding, which the engine resolves at its
/// first use.
class ClassWriter {
public:
    // Keeps references to the type and the shared `CSharpTypes`, which must both outlive the
    // writer.
    ClassWriter(const TypeInfo& type, std::string name, CSharpTypes& types)
        : type(type), name(std::move(name)), types(types) {}

    std::string Write() {
        // C# forbids a member called like its class, so the class name is reserved before any
        // member gets one.
        members.Take(name);
        WriteConstructors();
        WriteAll(type.fields, false);
        WriteAll(type.methods, false);
        WriteAll(type.variables, true);
        WriteAll(type.functions, true);
        // A class without instances is written without a base.
        const std::string base = HasInstances() ? " : " + types.NearestClass(type.Base()) : "";
        return Format("public partial class {}{} {{\n{}\n{}}}\n\n", name, base, body, bindings);
    }

private:
    /// Where a member is found again: the how-manieth of its name it is, among the static members or the others.
    struct Place {
        std::string_view name;
        int overload;
        bool isStatic;
    };

    // True for a type with a registered native base, for `Asset` itself, and for one that can be
    // created.
    bool HasInstances() const {
        return *type.nativeBase != typeid(void) || *type.native == typeid(Asset) || type.create;
    }

    void WriteConstructors() {
        if (!HasInstances()) return;
        // Passes the mark up the chain of bases, so that a C# object can be made without
        // constructing a native one.
        body += Format("    internal {}(global::Pomari.Interop.Unbound mark) : base(mark) {{ }}\n", name);
        // The public constructor gives its base the mark as well, so only the outermost class
        // calls `Construct`. Components get no public constructor, even when they can be created.
        if (type.create && !type.IsA(typeid(Component))) {
            body +=
                Format("    public {}() : base(default(global::Pomari.Interop.Unbound)) {{ {}.Construct(this); }}\n",
                       name, Bind("new", {}));
        }
    }

    template <class Member>
    void WriteAll(const std::vector<Member>& all, bool isStatic) {
        // Counts a name even when `Declare` gives nothing. If the second of three `Play` overloads
        // has no C# form, the third still gets number 2, its place among the registered ones.
        std::map<std::string, int> seen;
        for (const Member& member : all) {
            const auto line = Declare(member, {member.name, seen[member.name]++, isStatic});
            body += line ? Format("    public {}{}\n", isStatic ? "static " : "", *line)
                         : Format("    // {} has no C# form.\n", member.name);
        }
    }

    std::optional<std::string> Declare(const FieldInfo& field, const Place& place) {
        const auto spelled = types.Spell(*field.type);
        // An event that cannot be subscribed to has no C# form. Leaving before `Take` means that a
        // skipped field uses up no name.
        if (!spelled || (field.type->kind == Kind::Event && !field.add)) return std::nullopt;
        const std::string member = members.Take(field.name);
        const auto change = [&](std::string_view use) {
            return Format("{} {{ {}.Call({}); }}", use, Bind(use, place), Arguments(place, {"value"}));
        };
        if (field.add) return Format("event {} {} {{ {} {} }}", *spelled, member, change("add"), change("remove"));
        // A read-only instance field of type int becomes, for example, `int Count { get { return
        // _Binding3.Call<int>(new object[] { this }); } }`.
        return Format("{0} {1} {{ get {{ return {2}.Call<{0}>({3}); }} {4} }}", *spelled, member, Bind("get", place),
                      Arguments(place, {}), field.set ? change("set") : "");
    }

    std::optional<std::string> Declare(const MethodInfo& method, const Place& place) {
        auto result = types.Spell(*method.result);
        if (!result || method.result->kind == Kind::Event) return std::nullopt;

        // A leading class parameter becomes the type argument `T`; the call then passes the class
        // name of `T` in its place.
        const bool isGeneric = !method.parameters.empty() && method.parameters[0]->kind == Kind::Class;
        std::string constraint;
        std::vector<std::string> signature, parameters, arguments;
        NameScope names;
        if (isGeneric) {
            names.Take("T");
            arguments.emplace_back("global::Pomari.Interop.Objects.ClassName(typeof(T))");
            const bool givesOne = method.result->kind == Kind::Object || method.result->kind == Kind::Asset;
            // When the result is a single object or asset, the method returns `T` and the former
            // result type becomes the constraint: a result spelled `Component` gives `T Get<T>()
            // where T : Component`.
            constraint = " where T : " + (givesOne ? std::exchange(*result, "T") : types.NearestClass(nullptr));
        }
        const size_t firstOptional = FirstOptional(method);
        for (size_t i = isGeneric ? 1 : 0; i < method.parameters.size(); ++i) {
            const ValueType& parameter = *method.parameters[i];
            const auto spelled = types.Spell(parameter);
            // One parameter without a C# form drops the whole method.
            if (!spelled || parameter.kind == Kind::Event) return std::nullopt;
            const std::string own =
                names.Take(i < method.declared.size() ? method.declared[i].name : Format("arg{}", i));
            const auto value =
                i < firstOptional ? std::nullopt : types.Literal(*method.declared[i].fallback, parameter);
            signature.push_back(*spelled);
            // C# takes only constants as defaults; any other stands in for a null.
            if (value && value->starts_with("new ")) {
                parameters.push_back(Format("{}? {} = null", *spelled, own));
                arguments.push_back(Format("{} ?? {}", own, *value));
                continue;
            }
            // A default that has no C# literal still leaves the parameter optional, with the
            // default value of its type.
            const std::string fallback = i < firstOptional ? "" : " = " + value.value_or("default(" + *spelled + ")");
            parameters.push_back(Format("{} {}{}", *spelled, own, fallback));
            arguments.push_back(own);
        }

        // The key joins the generic flag and the C# parameter types, as in "false int,string". It
        // tells real overloads from native ones that end up with equal C# types, which C# does not
        // allow under one name.
        const std::string member = members.Take(method.name, Format("{} {}", isGeneric, fmt::join(signature, ",")));
        const std::string binding = Bind("call", place);
        const std::string call = *result == "void" ? binding + ".Call" : Format("return {}.Call<{}>", binding, *result);
        return Format("{} {}{}({}){} {{ {}({}); }}", *result, member, isGeneric ? "<T>" : "",
                      fmt::join(parameters, ", "), constraint, call, Arguments(place, arguments));
    }

    /// Defaults count only from where every further parameter has one.
    static size_t FirstOptional(const MethodInfo& method) {
        // Walks back from the end and stops at the first parameter without a default. With
        // defaults on the first and third of three, the result is 2 and the first stays required,
        // since C# wants optional parameters last.
        size_t first = method.parameters.size();
        while (first > 0 && first <= method.declared.size() && method.declared[first - 1].fallback) --first;
        return first;
    }

    static std::string Arguments(const Place& place, std::vector<std::string> values) {
        // Instance members pass their object as the first argument; static ones have none.
        if (!place.isStatic) values.insert(values.begin(), "this");
        return Format("new object[] {{ {} }}", fmt::join(values, ", "));
    }

    std::string Bind(std::string_view use, const Place& place) {
        // The field takes its name from the members' scope, so it cannot clash with a member.
        std::string field = members.Take(Format("_Binding{}", bindingCount++));
        // Registers use, class, member name and overload number, for example "static call", the
        // class, "Play" and 0.
        bindings += Format("    static readonly {0} {1} = new {0}(\"{2}{3}\", {4}, {5}, {6});\n",
                           "global::Pomari.Interop.Binding", field, place.isStatic ? "static " : "", use,
                           Quoted(type.name), Quoted(place.name), place.overload);
        return field;
    }

    const TypeInfo& type;
    std::string name;
    CSharpTypes& types;
    NameScope members;
    std::string body, bindings;
    int bindingCount = 0;
};

}  // namespace

std::string WriteBindings(const std::string& sdkFolder) {
    CSharpTypes types(HandWrittenTypes(sdkFolder));
    std::string classes;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (const auto name = types.ClassName(*type)) classes += ClassWriter(*type, *name, types).Write();
        // The result is dropped: spelling makes `types` note the type for its declarations, even
        // when the class itself is not written.
        for (const ValueType* mentioned : type->mentioned) types.Spell(*mentioned);
    }
    return Format(
        "// Written by pomari-bindings from the classes' Describe functions.\n\n"
        "// A member may hide one of its base class, or be called like one of System.Object.\n"
        "#pragma warning disable 108, 114, 465\n\n"
        "namespace Pomari {{\n\n{}{}}}\n",
        classes, types.Declarations());
}

}  // namespace pomari::bindings
