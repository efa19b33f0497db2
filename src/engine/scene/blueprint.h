#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/registry/type_info.h"
#include "engine/scene/transform.h"

namespace pomari {

class SceneObject;

/// A scene or template file after checking: every name is resolved and every asset loaded.
struct Blueprint {
    /// The most objects that one file may make with its templates filled in. The largest file of the content makes 71,
    /// and a template that holds ten of another, which holds ten of another, makes millions from two kilobytes: the
    /// count is kept as the objects are read, so such a file is refused before it takes a device's memory.
    static constexpr size_t kMaxObjects = 20'000;
    /// The most values that the fields of those objects may hold together, which a template with long lists multiplies.
    static constexpr size_t kMaxFieldValues = 100'000;
    /// The most values, of all kinds, that one scene or template file may hold, which no file within the two bounds
    /// above comes near. The largest of the content holds about 800. A file is refused as it is parsed, before its
    /// tree takes memory.
    static constexpr size_t kMaxFileValues = 500'000;
    /// The most bones, slots and displays that the figures of those objects may hold together. A figure poses each of
    /// them in every frame, and a skeleton may hold thousands, so that a scene of many objects that show one could
    /// take gigabytes while every file stays within its own bounds.
    static constexpr size_t kMaxShownParts = 100'000;

    /// The objects made so far, in the order of `nodes`.
    using Instances = std::vector<SceneObject*>;
    /// Gives a field's value, which may refer to the new objects.
    using Maker = std::function<Value(const Instances&)>;

    struct Part {
        std::string key;  ///< The class name, with its "#suffix" if it has one.
        const TypeInfo* type;
        std::vector<std::pair<const FieldInfo*, Maker>> fields;
    };

    struct Node {
        std::optional<size_t> parent;
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vec3 position{0};
        Vec3 rotation{0};
        Vec3 scale{1};
        std::optional<RectLayout> layout;
        std::vector<Part> components;
    };

    /// Throws an `Error` that names the place of the first fault. Each template that it uses is read once.
    static Blueprint Read(const AssetFile& file);

    std::vector<Node> nodes;  ///< In hierarchy order.
};

}  // namespace pomari
