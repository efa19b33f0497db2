#pragma once

#include "engine/render/texture.h"

namespace pomari {

/// A texture, or a part of one, with a pivot. It loads from the same files as a texture.
class Sprite : public Asset {
public:
    static constexpr auto kExtensions = Texture::kExtensions;
    static std::shared_ptr<Sprite> Decode(const AssetFile& file) {
        return std::make_shared<Sprite>(Texture::Decode(file));
    }

    explicit Sprite(std::shared_ptr<Texture> texture, Rect uv = kUnitRect, Vec2 pivot = Vec2(0.5f))
        : texture(std::move(texture)), uv(uv), pivot(pivot) {}

    /// In pixels.
    Vec2 Size() const { return texture->Size() * uv.Size(); }

    std::shared_ptr<Texture> texture;
    Rect uv;
    Vec2 pivot;
};

}  // namespace pomari
