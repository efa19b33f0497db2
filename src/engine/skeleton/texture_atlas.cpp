/*
 * Turns a JSON list of named pixel rectangles into regions measured in fractions of a picture.
 * `Parse` checks the outer shape and the count first, then has `ReadRegion` convert each entry
 * against the size of the texture that the atlas holds.
 */
#include "engine/skeleton/texture_atlas.h"

#include "engine/core/json_values.h"
#include "engine/render/texture.h"

namespace pomari {
namespace {

using namespace json_values;

Rect ReadRegion(const Json& json, Vec2 pictureSize) {
    if (ExpectList(json).size() != 4) throw Error("expected [x, y, width, height]");
    const Vec2 size{ReadFloat(json[2]), ReadFloat(json[3])};
    // The file measures y downwards from the top, regions upwards from the bottom. In a picture
    // 100 high, [0, 10, 20, 30] has its lower edge at 100 - 10 - 30 = 60, so it spans 0.6 to 0.9.
    const Vec2 corner{ReadFloat(json[0]), pictureSize.y - ReadFloat(json[1]) - size.y};
    const Rect region{corner / pictureSize, (corner + size) / pictureSize};
    if (region.IsEmpty() || region.Intersection(kUnitRect) != region) throw Error("does not lie within the picture");
    return region;
}

}  // namespace

TextureAtlas TextureAtlas::Parse(std::string_view text, std::shared_ptr<Texture> texture) {
    // A region is a list of four numbers, five values; the bound lets the count below say what is wrong.
    const Json json = ParseJson(text, kMaxRegions * 6);
    if (!ExpectObject(json).contains("regions")) throw Error("\"regions\" is missing");
    if (json["regions"].size() > kMaxRegions) throw Error("an atlas may have at most {} regions", kMaxRegions);
    // The move empties `texture`, so the loop asks `atlas.texture` for the size.
    TextureAtlas atlas{std::move(texture)};
    for (const auto& region : ExpectObject(json["regions"]).items()) {
        atlas.regions[region.key()] =
            At(region.key(), [&] { return ReadRegion(region.value(), atlas.texture->Size()); });
    }
    return atlas;
}

}  // namespace pomari
