#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"

// Slow to compile: keep this file out of widely used headers.

namespace pomari {

/// Parses a text, or throws an `Error` that names the line and column. Very deep nesting is refused, and so is a text
/// of more than `maxValues` values (arrays and objects among them), before their tree is built: a file format that
/// bounds what it holds gives its bound here, so that a few megabytes of small values cannot take a gigabyte of tree.
Json ParseJson(std::string_view text, size_t maxValues = SIZE_MAX);
/// The same, but a text that is not JSON, or holds too much, gives null.
Json ParseJsonOrNull(std::string_view text, size_t maxValues = SIZE_MAX);
/// Compact text. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);

}  // namespace pomari
