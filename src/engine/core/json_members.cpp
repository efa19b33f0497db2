/*
 * Pairs an object's member list with a hash map from key to position, since positions, unlike
 * pointers, stay right when the list grows.
 */
#include "engine/core/json_members.h"

namespace pomari {

JsonMembers::JsonMembers(Json& object) : members(object.get_ref<Json::object_t&>()) {
    for (size_t index = 0; index < members.size(); ++index) indices.emplace(members[index].first, index);
}

Json& JsonMembers::operator[](std::string key) {
    // Copies the key, which the list still needs.
    const auto [found, added] = indices.try_emplace(key, members.size());
    if (added) members.emplace_back(std::move(key), nullptr);
    return members[found->second].second;
}

}  // namespace pomari
