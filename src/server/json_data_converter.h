#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"

namespace pomari::server {

/// Reads one member of a JSON object. A missing or null member gives the fallback; a number that does not parse gives
/// 0. A node that is no object has no members.
class JsonDataConverter {
public:
    /// Null when there is no such member.
    static const Json& GetValue(const Json& node, const char* key);
    static std::string GetString(const Json& node, const char* key);
    static int GetInt(const Json& node, const char* key, int fallback = 0);
    static int64_t GetInt64(const Json& node, const char* key, int64_t fallback = 0);
    static float GetFloat(const Json& node, const char* key, float fallback = 0);
    static double GetDouble(const Json& node, const char* key, double fallback = 0);
    static bool GetBool(const Json& node, const char* key, bool fallback = false);

    /// True for true, 1, "1", and "true" in any case.
    static bool ToBool(const Json& value, bool fallback);
    static bool ToBool2(const Json& value, bool fallback) { return ToBool(value, fallback); }

    static bool IsObject(const Json& node);
    static bool IsArray(const Json& node);
    /// Visits the elements of an array; any other node has none.
    static void ForEach(const Json& array, const std::function<void(const Json&)>& visit);

    /// One record for each element of an array.
    template <class T>
    static std::vector<T> ToModelList(const Json& array) {
        std::vector<T> records;
        ForEach(array, [&](const Json& element) { records.emplace_back().JsonMap(element); });
        return records;
    }
};

}  // namespace pomari::server
