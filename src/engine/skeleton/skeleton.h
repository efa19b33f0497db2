#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/texture_atlas.h"

namespace pomari {

/// Skeleton data together with the atlas that dresses it. As an asset it is named by its folder.
class Skeleton : public Asset {
public:
    static constexpr std::array kExtensions{"/skeleton.json"};
    static std::shared_ptr<Skeleton> Decode(const AssetFile& file);

    /// Throws when the atlas lacks a region that the data shows.
    Skeleton(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const TextureAtlas> atlas);

    /// The bones, slots and displays of its largest armature, which is as much as one figure of it holds.
    size_t PartsPerUse() const override { return partsPerUse; }

    const std::shared_ptr<const SkeletonData> data;
    const std::shared_ptr<const TextureAtlas> atlas;

private:
    size_t partsPerUse = 0;
};

}  // namespace pomari
