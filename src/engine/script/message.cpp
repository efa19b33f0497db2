/*
 * Turns engine values into a flat byte string and back, each value as a one-byte tag followed by
 * its payload. The writer picks the tag from the C++ type held; the reader picks the payload from
 * the tag and uses the expected type for nulls, container parts, assets and callback results.
 * Containers recurse through `Write` and `Read`. Objects cross as ids and calls as numbers that
 * the bridge hands out, so a call's bytes have meaning only for the bridge they were written with.
 * Nothing marks where a message ends, so both sides must agree on the order of values.
 */
#include "engine/script/message.h"

#include <algorithm>
#include <cstring>

#include "engine/core/error.h"
#include "engine/script/script_bridge.h"

namespace pomari {
namespace {

using Kind = ValueType::Kind;

// A tag's position is its byte in the message: Null is 0, Object is 8. Inserting one before the
// end would renumber those after it, for the library as well.
enum class Tag : uint8_t {
    Null,
    Bool,
    Int,
    Float,
    Text,
    Vector2,
    Vector3,
    Color,
    Object,
    List,
    Map,
    Delegate,
    Callback
};

// A null carries no type of its own, so the expected one picks the empty value. Kinds without one,
// such as numbers, give a `Value` that holds nothing.
Value NullOf(const ValueType& type) {
    switch (type.kind) {
        case Kind::Text: return std::string();
        case Kind::Object:
        case Kind::Reference: return Handle<Object>();
        case Kind::Asset: return std::shared_ptr<Asset>();
        case Kind::List:
        case Kind::Event: return ValueList();
        case Kind::Map:
        case Kind::Record: return ValueMap();
        case Kind::Callback: return DynamicCall();
        default: return {};
    }
}

// A record finds its part by position: with names {"a", "b"}, member "b" gives `parts[1]`. An
// unknown key, or a container where none was expected, is read by its tags alone.
const ValueType& PartOf(const ValueType& type, const std::string& member = {}) {
    if (type.kind == Kind::List || type.kind == Kind::Map) return *type.parts[0];
    const auto found = std::ranges::find(type.names, member);
    return type.kind == Kind::Record && found != type.names.end() ? *type.parts[found - type.names.begin()]
                                                                  : TypeOf<Value>();
}

/// The registered name of an object's class, or the empty text.
std::string_view ClassNameOf(const Object& object) {
    const auto* standIn = dynamic_cast<const AssetObject*>(&object);
    const Asset* asset = standIn ? standIn->asset.get() : nullptr;
    const TypeInfo* type = TypeInfo::Of(asset ? typeid(*asset) : typeid(object));
    return type ? std::string_view(type->name) : std::string_view();
}

}  // namespace

// Copies the memory as it is, so T must be trivially copyable.
template <class T>
void MessageWriter::Put(const T& plain) {
    bytes.append(reinterpret_cast<const char*>(&plain), sizeof plain);
}

template <class T>
bool MessageWriter::PutIfPlain(const Value& value, auto tag) {
    const T* plain = std::any_cast<T>(&value);
    if (!plain) return false;
    Put(tag);
    Put(*plain);
    return true;
}

MessageWriter& MessageWriter::Write(const Value& value) {
    if (!value.has_value()) {
        Put(Tag::Null);
    } else if (PutIfPlain<bool>(value, Tag::Bool) || PutIfPlain<int>(value, Tag::Int) ||
               PutIfPlain<float>(value, Tag::Float) || PutIfPlain<Vec3>(value, Tag::Vector3) ||
               PutIfPlain<Vec2>(value, Tag::Vector2) || PutIfPlain<Color>(value, Tag::Color)) {
    } else if (const auto* text = std::any_cast<std::string>(&value)) {
        Put(Tag::Text);
        PutText(*text);
    } else if (const auto* object = std::any_cast<Handle<Object>>(&value)) {
        PutObject(object->Get());
    } else if (const auto* asset = std::any_cast<std::shared_ptr<Asset>>(&value)) {
        PutObject(*asset ? &bridge.StandInFor(*asset) : nullptr);
    } else if (const auto* list = std::any_cast<ValueList>(&value)) {
        Put(Tag::List);
        Put(static_cast<int>(list->size()));
        for (const Value& element : *list) Write(element);
    } else if (const auto* map = std::any_cast<ValueMap>(&value)) {
        Put(Tag::Map);
        Put(static_cast<int>(map->size()));
        for (const auto& [key, element] : *map) {
            PutText(key);
            Write(element);
        }
    } else if (const auto* call = std::any_cast<DynamicCall>(&value)) {
        PutCall(*call);
    } else {
        // What was written before this stays in the writer, so a failure reply needs a fresh one,
        // as in `OnCall`.
        throw Error("A script cannot be given a {}", NameOf(value.type()));
    }
    return *this;
}

// The length counts bytes and there is no terminator, so "abc" is the int 3 and three bytes.
void MessageWriter::PutText(std::string_view text) {
    Put(static_cast<int>(text.size()));
    bytes += text;
}

void MessageWriter::PutObject(Object* object) {
    if (!object) return Put(Tag::Null);
    Put(Tag::Object);
    Put(object->Id());
    PutText(ClassNameOf(*object));
}

// A delegate of this domain goes home under its own number instead of being wrapped in a binding.
// Any other call gets a binding, which the library can run.
void MessageWriter::PutCall(const DynamicCall& call) {
    if (!call) return Put(Tag::Null);
    const std::optional<int> delegate = bridge.DelegateOf(call);
    Put(delegate ? Tag::Delegate : Tag::Callback);
    Put(delegate ? *delegate : bridge.BindCallback(call));
}

template <class T>
T MessageReader::Get() {
    T plain;
    const std::string_view bytes = GetBytes(sizeof plain);
    std::memcpy(&plain, bytes.data(), bytes.size());
    return plain;
}

Value MessageReader::Read(const ValueType& type) {
    switch (Get<Tag>()) {
        case Tag::Null: return NullOf(type);
        case Tag::Bool: return Get<bool>();
        case Tag::Int: return Get<int>();
        case Tag::Float: return Get<float>();
        case Tag::Text: return GetText();
        case Tag::Vector2: return Get<Vec2>();
        case Tag::Vector3: return Get<Vec3>();
        case Tag::Color: return Get<Color>();
        case Tag::Object: return GetObject(type);
        case Tag::List: return GetList(type);
        case Tag::Map: return GetMap(type);
        case Tag::Delegate: {
            // Read into a local first: as arguments of one call, the number and the owner's id
            // could be read in either order.
            const int delegate = Get<int>();
            const bool hasResult = type.kind == Kind::Callback;
            return bridge.Adopt(delegate, bridge.OwnerFor(Get<ObjectId>()),
                                hasResult ? *type.parts[0] : TypeOf<Value>());
        }
        case Tag::Callback: break;
    }
    throw Error("The script library sent a value of no known type");
}

ObjectId MessageReader::ReadReceiver() { return Get<Tag>() == Tag::Object ? Get<ObjectId>() : ObjectId{}; }

// With 10 bytes left and a count of 4, `bytes` keeps the last 6 and the first 4 are returned. The
// result points into the message, which must outlive it.
std::string_view MessageReader::GetBytes(size_t count) {
    if (count > bytes.size()) throw Error("A message of the script library ends too soon");
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

// Read as unsigned, so a length of -1 becomes 4294967295 and fails the check in `GetBytes`.
std::string MessageReader::GetText() { return std::string(GetBytes(Get<uint32_t>())); }

Value MessageReader::GetObject(const ValueType& type) {
    Object* object = Object::WithId(Get<ObjectId>());
    if (const auto* standIn = dynamic_cast<AssetObject*>(object)) return standIn->asset;
    return !object && type.kind == Kind::Asset ? NullOf(type) : Handle<Object>(object);
}

ValueList MessageReader::GetList(const ValueType& type) {
    ValueList list;
    for (int count = Get<int>(); count > 0; --count) list.push_back(Read(PartOf(type)));
    return list;
}

ValueMap MessageReader::GetMap(const ValueType& type) {
    ValueMap map;
    for (int count = Get<int>(); count > 0; --count) {
        // The key comes first because a record needs it to find the element's type. When a key
        // occurs twice, the later element stays.
        const std::string key = GetText();
        map[key] = Read(PartOf(type, key));
    }
    return map;
}

}  // namespace pomari
