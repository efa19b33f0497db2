/*
 * Turns the parser's events into a tree. Values, arrays and objects all pass through `Place`,
 * which counts them, checks their depth and puts them into the innermost open container. `open` is
 * the path from the root to that container, grown by the start events and cut back by the end
 * events.
 */
#include "engine/core/json_builder.h"

#include <algorithm>

#include "engine/core/error.h"

namespace pomari {
namespace {

/// Smaller objects look a key up among the earlier ones, which is quicker than keeping an index.
constexpr size_t kIndexedKeys = 16;

}  // namespace

bool JsonBuilder::null() { return Add(nullptr); }
bool JsonBuilder::boolean(bool value) { return Add(value); }
bool JsonBuilder::number_integer(Json::number_integer_t value) { return Add(value); }
bool JsonBuilder::number_unsigned(Json::number_unsigned_t value) { return Add(value); }
bool JsonBuilder::number_float(Json::number_float_t value, const std::string&) { return Add(value); }
bool JsonBuilder::string(std::string& value) { return Add(std::move(value)); }
bool JsonBuilder::binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

bool JsonBuilder::start_object(size_t) {
    // The address stays good while the container is open, because its parent's list grows only
    // after it has ended.
    open.push_back({&Place(Json::object()), {}});
    return true;
}

bool JsonBuilder::key(std::string& name) {
    Open& object = open.back();
    // The map's own insert looks for the key among all the earlier ones.
    Json::object_t::Container& members = object.node->get_ref<Json::object_t&>();
    // Once 16 members are there, the next key builds the index, and later keys go only through it,
    // as it would not know of a member added directly.
    if (!object.members && members.size() >= kIndexedKeys) object.members.emplace(*object.node);
    if (object.members) {
        member = &(*object.members)[std::move(name)];
        return true;
    }
    const auto same = std::ranges::find(members, name, &Json::object_t::value_type::first);
    // In {"a":1,"b":2,"a":3} the third key finds the first one's slot, so the result is
    // {"a":3,"b":2}.
    member = same != members.end() ? &same->second : &members.emplace_back(std::move(name), nullptr).second;
    return true;
}

bool JsonBuilder::end_object() {
    open.pop_back();
    return true;
}

bool JsonBuilder::start_array(size_t) {
    open.push_back({&Place(Json::array()), {}});
    return true;
}

bool JsonBuilder::end_array() {
    open.pop_back();
    return true;
}

bool JsonBuilder::parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
    // Leave out the library's "[json.exception...] " label.
    const std::string message = error.what();
    // Without a space `find` gives npos, and npos + 1 is 0, so the whole message is kept.
    throw Error(message.substr(message.find(' ') + 1));
}

bool JsonBuilder::Add(Json value) {
    Place(std::move(value));
    return true;
}

Json& JsonBuilder::Place(Json value) {
    // Containers count as well: [1, 2] holds three values.
    if (++values > maxValues) throw Error("holds more than the {} values that a file of its kind may", maxValues);
    if (open.empty()) return root = std::move(value);
    // A value inside 128 containers is accepted, one inside 129 is not.
    if (open.size() > kMaxDepth) throw Error("nested more than {} levels deep", kMaxDepth);
    Json& container = *open.back().node;
    if (container.is_array()) return container.get_ref<Json::array_t&>().emplace_back(std::move(value));
    // A nested object leaves `member` pointing at its own last slot, which is fine because `key`
    // sets it anew before each member's value.
    return *member = std::move(value);
}

}  // namespace pomari
