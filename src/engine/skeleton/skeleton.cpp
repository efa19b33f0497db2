/*
 * Joins a skeleton file with the atlas text and picture in the same folder, and checks that they
 * fit. `Decode` gathers the parts, and the constructor refuses an atlas without a region that a
 * display names. `Armature` relies on that check when it looks regions up.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>

#include "engine/assets/asset_source.h"
#include "engine/assets/text_asset.h"
#include "engine/core/json_values.h"
#include "engine/render/texture.h"

namespace pomari {

std::shared_ptr<Skeleton> Skeleton::Decode(const AssetFile& file) {
    const std::string atlasPath = file.name + "/texture";
    const auto text = file.source.Require<TextAsset>(atlasPath + ".json");
    const auto texture = file.source.Require<Texture>(atlasPath + ".png");
    const auto data = std::make_shared<SkeletonData>(SkeletonData::Parse(file.bytes));
    // The constructor runs inside `At` too, so a missing region is reported against the atlas
    // file.
    return json_values::At(atlasPath + ".json", [&] {
        return std::make_shared<Skeleton>(data,
                                          std::make_shared<TextureAtlas>(TextureAtlas::Parse(text->text, texture)));
    });
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData, std::shared_ptr<const TextureAtlas> textureAtlas)
    : data(std::move(skeletonData)), atlas(std::move(textureAtlas)) {
    for (const ArmatureData& armature : data->armatures) {
        // An armature with 5 bones, 4 slots and 6 displays counts 15; the largest count of the
        // armatures is kept.
        size_t parts = armature.bones.size() + armature.slots.size();
        for (const SlotData& slot : armature.slots) {
            parts += slot.displays.size();
            for (const SlotData::Display& display : slot.displays) {
                if (!atlas->regions.contains(display.region)) {
                    throw Error("the atlas has no region \"{}\"", display.region);
                }
            }
        }
        partsPerUse = std::max(partsPerUse, parts);
    }
}

}  // namespace pomari
