#pragma once

#include <string>

namespace pomari::bindings {

/// Every component that a scene file can name, with the fields that it can set there and the assets that each field
/// names, and the file extensions of each class of asset, as a JSON object. The content build checks a level's scenes
/// against it, so that a misspelt name or a missing picture is found before the level is played.
std::string WriteComponentFields();

}  // namespace pomari::bindings
