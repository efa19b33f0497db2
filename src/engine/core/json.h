#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace pomari {

/// A JSON tree whose objects keep their keys in order. Slow to compile: keep it out of widely used headers.
using Json = nlohmann::ordered_json;

/// Parses a text, or throws an `Error` that names the line and column. Very deep nesting is refused.
Json ParseJson(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);

}  // namespace pomari
