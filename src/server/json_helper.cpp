#include "server/json_helper.h"

#include <algorithm>
#include <utility>

#include "engine/core/json.h"

namespace pomari::server {
namespace {

template <class T>
bool Holds(const Json& node) {
    if constexpr (std::is_same_v<T, bool>) {
        return node.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        if (node.is_number_unsigned()) return std::in_range<T>(node.get<uint64_t>());
        return node.is_number_integer() && std::in_range<T>(node.get<int64_t>());
    } else {
        return node.is_string();
    }
}

}  // namespace

template <class T>
void RecordFields::Exchange(const char* name, T& value) {
    if (target) {
        (*target)[name] = value;
        return;
    }
    const auto found = source->find(name);
    if (found == source->end() || found->is_null()) return;
    if (Holds<T>(*found)) {
        found->get_to(value);
    } else {
        isDamaged = true;
    }
}

void RecordFields::operator()(const char* name, int& value) { Exchange(name, value); }
void RecordFields::operator()(const char* name, int64_t& value) { Exchange(name, value); }
void RecordFields::operator()(const char* name, bool& value) { Exchange(name, value); }
void RecordFields::operator()(const char* name, std::string& value) { Exchange(name, value); }

bool JsonHelper::ReadRecord(const Json& node, const Visitor& visit) {
    if (!node.is_object()) return false;
    RecordFields fields;
    fields.source = &node;
    visit(fields);
    return !fields.isDamaged;
}

bool JsonHelper::ReadObject(const std::string& text, const Visitor& visit) {
    return ReadRecord(ParseJsonOrNull(text), visit);
}

bool JsonHelper::ReadArray(const std::string& text, const Visitor& visitNew) {
    const Json array = ParseJsonOrNull(text);
    return array.is_array() &&
           std::all_of(array.begin(), array.end(), [&](const Json& node) { return ReadRecord(node, visitNew); });
}

std::string JsonHelper::WriteObject(const Visitor& visit) {
    Json object = Json::object();
    RecordFields fields;
    fields.target = &object;
    visit(fields);
    return ToText(object);
}

}  // namespace pomari::server
