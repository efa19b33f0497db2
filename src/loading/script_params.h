#pragma once

#include "engine/registry/value.h"

namespace pomari::loading {

/// A named text that a scene gives to a level script.
struct ValueParam {
    std::string name;
    std::string value;

    static auto Members() { return std::tuple{Member{"name", &ValueParam::name}, Member{"value", &ValueParam::value}}; }
};

/// A named scene object, component or asset that a scene gives to a level script.
struct ObjectParam {
    std::string name;
    Reference value;

    static auto Members() {
        return std::tuple{Member{"name", &ObjectParam::name}, Member{"value", &ObjectParam::value}};
    }
};

using ValueParams = std::map<std::string, std::string>;
using ObjectParams = std::map<std::string, Reference>;

}  // namespace pomari::loading
