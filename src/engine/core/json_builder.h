#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/json_members.h"

namespace pomari {

/// Builds a tree from the parser's events in one pass, and refuses a value nested too deeply. Objects keep their keys
/// in the order written; a key written twice keeps its first place and takes the later value.
class JsonBuilder {
public:
    /// How many arrays and objects a value may lie in. Copying and printing a tree are recursive.
    static constexpr size_t kMaxDepth = 128;

    /// `maxValues` bounds the values of the whole tree, arrays and objects among them.
    explicit JsonBuilder(size_t maxValues = SIZE_MAX) : maxValues(maxValues) {}

    Json Take() { return std::move(root); }

    // The parser's events, by the names it calls them.
    bool null();
    bool boolean(bool value);
    bool number_integer(Json::number_integer_t value);
    bool number_unsigned(Json::number_unsigned_t value);
    bool number_float(Json::number_float_t value, const std::string& written);
    bool string(std::string& value);
    bool binary(Json::binary_t& value);
    bool start_object(size_t elements);
    bool key(std::string& name);
    bool end_object();
    bool start_array(size_t elements);
    bool end_array();
    bool parse_error(size_t position, const std::string& lastToken, const nlohmann::detail::exception& error);

private:
    /// An array or object that is still being read.
    struct Open {
        Json* node;
        /// The members of a large object by key, so that a new key is not looked for among all the earlier ones.
        std::optional<JsonMembers> members;
    };

    bool Add(Json value);
    /// Puts a value where the next one goes, and gives its place in the tree.
    Json& Place(Json value);

    Json root;
    std::vector<Open> open;
    Json* member = nullptr;  ///< The value of the key just read.
    size_t maxValues;
    size_t values = 0;
};

}  // namespace pomari
