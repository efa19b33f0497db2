#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pomari {

/// A JSON tree whose objects keep their keys in order. To look into one, include "engine/core/json.h".
using Json = nlohmann::ordered_json;

}  // namespace pomari
