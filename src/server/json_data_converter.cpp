#include "server/json_data_converter.h"

#include "engine/core/json.h"
#include "server/data_converter.h"

namespace pomari::server {
namespace {

template <class Number>
Number GetNumber(const Json& node, const char* key, Number fallback, Number (*parse)(std::string_view, Number)) {
    const Json& value = JsonDataConverter::GetValue(node, key);
    return value.is_null() ? fallback : parse(DataConverter::ToString(value), 0);
}

}  // namespace

const Json& JsonDataConverter::GetValue(const Json& node, const char* key) {
    static const Json kNone;
    const auto found = node.find(key);
    return found == node.end() ? kNone : *found;
}

std::string JsonDataConverter::GetString(const Json& node, const char* key) {
    return DataConverter::ToString(GetValue(node, key));
}

int JsonDataConverter::GetInt(const Json& node, const char* key, int fallback) {
    return GetNumber(node, key, fallback, &DataConverter::ToInt);
}

int64_t JsonDataConverter::GetInt64(const Json& node, const char* key, int64_t fallback) {
    return GetNumber(node, key, fallback, &DataConverter::ToInt64);
}

float JsonDataConverter::GetFloat(const Json& node, const char* key, float fallback) {
    return GetNumber(node, key, fallback, &DataConverter::ToFloat);
}

double JsonDataConverter::GetDouble(const Json& node, const char* key, double fallback) {
    return GetNumber(node, key, fallback, &DataConverter::ToDouble);
}

bool JsonDataConverter::GetBool(const Json& node, const char* key, bool fallback) {
    return ToBool(GetValue(node, key), fallback);
}

bool JsonDataConverter::ToBool(const Json& value, bool fallback) {
    if (value.is_number()) return value.is_number_integer() && value == 1;
    return DataConverter::ToBool(value, fallback);
}

bool JsonDataConverter::IsObject(const Json& node) { return node.is_object(); }
bool JsonDataConverter::IsArray(const Json& node) { return node.is_array(); }

void JsonDataConverter::ForEach(const Json& array, const std::function<void(const Json&)>& visit) {
    if (!array.is_array()) return;
    for (const Json& element : array) visit(element);
}

}  // namespace pomari::server
