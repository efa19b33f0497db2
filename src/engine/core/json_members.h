#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/json.h"

namespace pomari {

/// The members of one object, found by key through an index: an object's own look-up searches all of its keys, which
/// for each key of another large object takes time that grows with the square of their sizes.
class JsonMembers {
public:
    /// `object` has to be an object, and to outlive this; it is changed only through this.
    explicit JsonMembers(Json& object);

    bool Has(const std::string& key) const { return indices.contains(key); }
    /// The member's value, added as null at the end when there is none.
    Json& operator[](std::string key);

private:
    Json::object_t::Container& members;
    std::unordered_map<std::string, size_t> indices;
};

}  // namespace pomari
