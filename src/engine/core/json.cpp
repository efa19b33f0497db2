#include "engine/core/json.h"

#include "engine/core/error.h"
#include "engine/core/json_builder.h"

namespace pomari {

Json ParseJson(std::string_view text, size_t maxValues) {
    // The library's own tree builder, given a callback to bound the depth, looks through a container again for each
    // of its members, and its ordered objects look each new key up among the earlier ones.
    JsonBuilder builder(maxValues);
    Json::sax_parse(text, &builder);
    return builder.Take();
}

Json ParseJsonOrNull(std::string_view text, size_t maxValues) {
    try {
        return ParseJson(text, maxValues);
    } catch (const Error&) {
        return nullptr;
    }
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace pomari
