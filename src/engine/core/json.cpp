#include "engine/core/json.h"

#include "engine/core/error.h"

namespace pomari {
namespace {

// Copying and printing a tree are recursive, so its depth has to be bounded.
constexpr int kMaxDepth = 128;

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) throw Error("nested more than {} levels deep", kMaxDepth);
            return true;
        });
    } catch (const Json::exception& error) {
        // Leave out the library's "[json.exception...] " label.
        const std::string message = error.what();
        throw Error(message.substr(message.find(' ') + 1));
    }
}

Json ParseJsonOrNull(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const Error&) {
        return nullptr;
    }
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace pomari
