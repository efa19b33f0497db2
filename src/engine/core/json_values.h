#pragma once

#include <string>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

/// Strict readers for the values of our own file formats. Each throws an `Error` that says what it expected.
namespace pomari::json_values {

bool ReadBool(const Json& json);
int ReadInt(const Json& json);
float ReadFloat(const Json& json);
std::string ReadText(const Json& json);
/// [x, y]
Vec2 ReadVec2(const Json& json);
/// [x, y, z], or [x, y] with the given z.
Vec3 ReadVec3(const Json& json, float z = 0);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
Color ReadColor(const Json& json);
const Json& ExpectList(const Json& json);
const Json& ExpectObject(const Json& json);

/// Runs `read`, and puts `place` in front of the message of whatever it throws.
template <class Read>
decltype(auto) At(const std::string& place, Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw Error("{}: {}", place, error.what());
    }
}

}  // namespace pomari::json_values
