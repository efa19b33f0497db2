#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace pomari {

class Texture;

/// A picture, and the named regions of it that a "texture.json" lists. See docs/skeletons.md.
struct TextureAtlas {
    /// The most regions that one atlas may have; the mascot's, the largest of the content, has 33.
    static constexpr size_t kMaxRegions = 10'000;

    /// Throws an `Error` that names the place of the fault.
    static TextureAtlas Parse(std::string_view text, std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> texture;
    /// In fractions of the picture, from its lower left corner.
    std::map<std::string, Rect> regions;
};

}  // namespace pomari
