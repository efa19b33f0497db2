#pragma once

#include <string>
#include <string_view>

#include "engine/registry/value.h"

namespace pomari {

class ScriptBridge;

/// Writes values for the script library, each behind a tag. sdk/Interop/Message.cs has the same format.
class MessageWriter {
public:
    explicit MessageWriter(ScriptBridge& bridge) : bridge(bridge) {}

    /// Throws when the value is of a type that scripts do not know.
    MessageWriter& Write(const Value& value);
    std::string Take() { return std::move(bytes); }

private:
    template <class T>
    void Put(const T& plain);
    template <class T>
    bool PutIfPlain(const Value& value, auto tag);
    void PutText(std::string_view text);
    void PutObject(Object* object);
    void PutCall(const DynamicCall& call);

    ScriptBridge& bridge;
    std::string bytes;
};

/// Reads the values that the script library has written.
class MessageReader {
public:
    MessageReader(ScriptBridge& bridge, std::string_view bytes) : bridge(bridge), bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }
    /// `type` decides what a null becomes: an empty text, list, handle or callback.
    Value Read(const ValueType& type = TypeOf<Value>());
    /// The id of the object that a member is used on. Unlike `Read`, this leaves an asset's stand-in as it is.
    ObjectId ReadReceiver();

private:
    template <class T>
    T Get();
    std::string_view GetBytes(size_t count);
    std::string GetText();
    Value GetObject(const ValueType& type);
    ValueList GetList(const ValueType& type);
    ValueMap GetMap(const ValueType& type);

    ScriptBridge& bridge;
    std::string_view bytes;
};

}  // namespace pomari
