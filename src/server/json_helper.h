#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"

namespace pomari::server {

/// What a record names its stored fields on, in their order, to be read or written:
///
///     void LevelInfo::Fields(RecordFields& field) { field("GameId", GameId); ... }
class RecordFields {
public:
    void operator()(const char* name, int& value);
    void operator()(const char* name, int64_t& value);
    void operator()(const char* name, bool& value);
    void operator()(const char* name, std::string& value);

    template <class Enum>
        requires std::is_enum_v<Enum>
    void operator()(const char* name, Enum& value) {
        int number = static_cast<int>(value);
        (*this)(name, number);
        value = static_cast<Enum>(number);
    }

private:
    friend class JsonHelper;

    template <class T>
    void Exchange(const char* name, T& value);

    const Json* source = nullptr;
    Json* target = nullptr;
    bool isDamaged = false;
};

/// The texts of the local record files: compact JSON, keyed by the names of the records' fields.
class JsonHelper {
public:
    /// Nothing when the text is no object or a field has the wrong type. A missing key keeps the record's default.
    template <class T>
    static std::optional<T> getModel(const std::string& text) {
        T record;
        if (!ReadObject(text, [&](RecordFields& field) { record.Fields(field); })) return std::nullopt;
        return record;
    }

    /// Nothing when the text is not an array of such records.
    template <class T>
    static std::optional<std::vector<T>> getArray(const std::string& text) {
        std::vector<T> records;
        if (!ReadArray(text, [&](RecordFields& field) { records.emplace_back().Fields(field); })) return std::nullopt;
        return records;
    }

    /// The same, but a damaged text gives an empty list.
    template <class T>
    static std::vector<T> getArrayForWrapper(const std::string& text) {
        return getArray<T>(text).value_or(std::vector<T>());
    }

    template <class T>
    static std::string ToJson(T record) {
        return WriteObject([&](RecordFields& field) { record.Fields(field); });
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& records) {
        std::string text;
        for (const T& record : records) text += (text.empty() ? "" : ",") + ToJson(record);
        return "[" + text + "]";
    }

private:
    using Visitor = std::function<void(RecordFields&)>;

    static bool ReadRecord(const Json& node, const Visitor& visit);
    static bool ReadObject(const std::string& text, const Visitor& visit);
    static bool ReadArray(const std::string& text, const Visitor& visitNew);
    static std::string WriteObject(const Visitor& visit);
};

}  // namespace pomari::server
