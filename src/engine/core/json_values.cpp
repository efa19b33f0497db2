/*
 * Checks the type, size and range of a JSON value before converting it, so that a wrong one ends
 * in an `Error` from `Expect` and not in a silent conversion. Vectors and colour lists read their
 * parts through `ReadFloat`, which checks each of them too.
 */
#include "engine/core/json_values.h"

#include <charconv>
#include <limits>

namespace pomari::json_values {
namespace {

void Expect(bool holds, std::string_view what) {
    if (!holds) throw Error("expected {}", what);
}

template <class Number>
bool Fits(const Json& json) {
    // The type is tested first, as `get<double>` throws the library's own exception for anything
    // but a number or boolean. For a float, `min()` would be the smallest positive number, hence
    // `lowest()`.
    return json.is_number() && json.get<double>() >= std::numeric_limits<Number>::lowest() &&
           json.get<double>() <= std::numeric_limits<Number>::max();
}

}  // namespace

bool ReadBool(const Json& json) {
    Expect(json.is_boolean(), "true or false");
    return json.get<bool>();
}

int ReadInt(const Json& json) {
    // 3.0 is refused because it is stored as a float, and 3000000000 because it is beyond an int.
    Expect(json.is_number_integer() && Fits<int>(json), "a whole number");
    return json.get<int>();
}

float ReadFloat(const Json& json) {
    Expect(Fits<float>(json), "a number");
    return json.get<float>();
}

std::string ReadText(const Json& json) {
    Expect(json.is_string(), "a text");
    return json.get<std::string>();
}

Vec2 ReadVec2(const Json& json) {
    Expect(json.is_array() && json.size() == 2, "[x, y]");
    return {ReadFloat(json[0]), ReadFloat(json[1])};
}

Vec3 ReadVec3(const Json& json, float z) {
    Expect(json.is_array() && (json.size() == 2 || json.size() == 3), "[x, y] or [x, y, z]");
    return {ReadFloat(json[0]), ReadFloat(json[1]), json.size() == 3 ? ReadFloat(json[2]) : z};
}

Color ReadColor(const Json& json) {
    if (json.is_array() && json.size() == 4) {
        return {ReadFloat(json[0]), ReadFloat(json[1]), ReadFloat(json[2]), ReadFloat(json[3])};
    }
    std::string text = json.is_string() ? json.get<std::string>() : "";
    if (text.size() == 7) text += "FF";
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is not a hex digit, so reaching the end
    // proves that all eight are.
    Expect(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, bits, 16).ptr == end,
           "a colour such as \"#FF8800\"");
    // "#FF8800" has become "#FF8800FF" by now, so a shift of 16 gives 0x88, which is 136 / 255 or
    // about 0.53 for green.
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {part(24), part(16), part(8), part(0)};
}

// Callers pass parts of a document that outlives the call.
const Json& ExpectList(const Json& json) {
    Expect(json.is_array(), "a list");
    return json;  // NOLINT(bugprone-return-const-ref-from-parameter)
}

const Json& ExpectObject(const Json& json) {
    Expect(json.is_object(), "an object");
    return json;  // NOLINT(bugprone-return-const-ref-from-parameter)
}

}  // namespace pomari::json_values
