#pragma once

#include <string>
#include <vector>

#include "engine/registry/value.h"

namespace pomari::toolkit {

struct NodeVector3 {
    float x = 0, y = 0, z = 0;

    bool operator==(const NodeVector3&) const = default;
    static auto Members() {
        return std::tuple{Member{"x", &NodeVector3::x}, Member{"y", &NodeVector3::y}, Member{"z", &NodeVector3::z}};
    }
};

/// One stroke of a character: a path's name, the place of its object in the world, and its nodes.
struct WordStrokes {
    std::string pathName;
    NodeVector3 objectPosition;
    std::vector<NodeVector3> nodes;

    static auto Members() {
        return std::tuple{Member{"pathName", &WordStrokes::pathName},
                          Member{"objectPosition", &WordStrokes::objectPosition}, Member{"nodes", &WordStrokes::nodes}};
    }
};

/// A character and its strokes.
struct WordInforMation {
    std::string wordName;
    std::vector<WordStrokes> wordStrokes;

    static auto Members() {
        return std::tuple{Member{"wordName", &WordInforMation::wordName},
                          Member{"wordStrokes", &WordInforMation::wordStrokes}};
    }
};

struct WordData {
    WordInforMation info;
};

}  // namespace pomari::toolkit
