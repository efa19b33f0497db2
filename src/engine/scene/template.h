#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace pomari {

struct Blueprint;

/// Objects described in a file (see docs/scenes.md), ready to be made any number of times. The file is checked and its
/// assets are loaded when it is decoded, so making the objects is quick and does not fail halfway.
class Template : public Asset {
public:
    static constexpr std::array kExtensions{".json"};
    static std::shared_ptr<Template> Decode(const AssetFile& file);

    explicit Template(std::shared_ptr<const Blueprint> blueprint) : blueprint(std::move(blueprint)) {}

    /// Makes the objects, runs their `OnCreate`, and gives the first top object. `name` replaces that one's name.
    Handle<SceneObject> Instantiate(Handle<SceneObject> parent = {}, const std::string& name = {}) const;

private:
    std::shared_ptr<const Blueprint> blueprint;
};

/// Makes the built-in template at a resource path. A missing or damaged one is logged and gives an empty handle.
Handle<SceneObject> Instantiate(const std::string& path, Handle<SceneObject> parent = {}, const std::string& name = {});

}  // namespace pomari
