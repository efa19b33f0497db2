#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"

// Slow to compile: keep this file out of widely used headers.

namespace pomari {

/// Parses a text, or throws an `Error` that names the line and column. Very deep nesting is refused.
Json ParseJson(std::string_view text);
/// The same, but a text that is not JSON gives null.
Json ParseJsonOrNull(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);

}  // namespace pomari
