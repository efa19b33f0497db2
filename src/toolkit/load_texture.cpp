/*
 * Moves pictures between files, encoded bytes, bitmaps and textures, and puts them on sprites and
 * mesh renderers. Encoded bytes become pixels through Bitmap::Decode, and the overloads that take
 * a renderer end in SetMainTexture, which swaps in a new material instead of changing the old one.
 * The overload for a bare Sprite is different: it overwrites the pixels of the texture the sprite
 * already has. PackAtlas, ScaleTexture and CaptureScreenshot2 work on bitmaps pixel by pixel and
 * wrap the result in a new texture.
 */
#include "toolkit/load_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "packages/path_helper.h"

namespace pomari::toolkit {
namespace {

constexpr const char* kMainTexture = "_MainTex";
// Fills the atlas wherever no texture lands: in the padding and beside the shorter textures.
constexpr Color kTransparentWhite{1, 1, 1, 0};
// Below this, a coordinate is 0 to one decimal place.
constexpr float kAboutZero = 0.05f;

/// Gives the renderer a material of its own, since a loaded one is shared.
Material& SetMainTexture(Renderer& renderer, LoadTexture::TexturePointer texture) {
    // A renderer without a material starts from a default one. Each call makes another copy, so a
    // pointer to the earlier material no longer reaches this renderer.
    renderer.material = std::make_shared<Material>(renderer.material ? *renderer.material : Material());
    renderer.material->Set(kMainTexture, std::move(texture));
    return *renderer.material;
}

void ShowPlainly(Renderer& renderer, LoadTexture::TexturePointer texture) {
    // The null shader stands for the plain one. Changing it here touches only the copy that
    // SetMainTexture has just made.
    SetMainTexture(renderer, std::move(texture)).shader = nullptr;
}

/// The rectangle around the origin with this corner.
Rect Mirrored(Vec3 corner) { return {-glm::abs(Vec2(corner)), glm::abs(Vec2(corner))}; }

// The corners run from 0 to 1 and serve twice: they pick the place within the area, and they are
// the texture coordinates. The triangles index the corners in the order given.
Mesh Quad(const Rect& area, std::initializer_list<Vec2> corners, std::vector<uint32_t> triangles) {
    Mesh mesh{.triangles = std::move(triangles)};
    for (const Vec2 corner : corners) mesh.vertices.push_back({Vec3(area.At(corner), 0), corner});
    return mesh;
}

// Takes the extent from the first vertex, which therefore has to be a corner of a mesh centred on
// the origin. An empty mesh makes at() throw.
Mesh QuadOver(const Mesh& old) {
    Rect area = Mirrored(old.vertices.at(0).position);
    // A first vertex on the vertical axis means a mesh that lies on one side of it, so the second
    // vertex gives the width. With (0, -1) and (2, 1), the mirrored area is -2 to 2, and its left
    // side then moves to 0, which leaves 0 to 2.
    if (area.max.x < kAboutZero) {
        const Vec3 second = old.vertices.at(1).position;
        area = Mirrored(second);
        (second.x > 0 ? area.min.x : area.max.x) = 0;
    }
    return Quad(area, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 2, 1, 0, 3, 2});
}

Color Mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

// Blends the four pixels around the point by its fractional part. Scaling from 4 to 8 pixels wide,
// target column 3 has u = 0.375, which is 1.5 in the source: half of pixel 1 and half of pixel 2.
// When shrinking, the pixels between the sampled ones have no influence.
Color SampleBilinear(const Bitmap& picture, Vec2 uv) {
    const Vec2 point = uv * Vec2(picture.width, picture.height);
    const Vec2 part = glm::fract(point);
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    return Mix(Mix(picture.At(x, y), picture.At(x + 1, y), part.x),
               Mix(picture.At(x, y + 1), picture.At(x + 1, y + 1), part.x), part.y);
}

// Asks colorAt once for each pixel, row by row. The callable is used only during the call, so it
// may capture locals by reference.
template <class ColorAt>
LoadTexture::TexturePointer MakeTexture(int width, int height, ColorAt colorAt) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.Set(x, y, colorAt(x, y));
    }
    return std::make_shared<Texture>(std::move(picture));
}

}  // namespace

std::string LoadTexture::ReadTextureBytes(const std::string& path) {
    auto bytes = files::Read(path);
    if (!bytes) throw Error("Cannot read {}", path);
    return std::move(*bytes);
}

LoadTexture::TexturePointer LoadTexture::GetToBytes(std::string_view data) {
    return std::make_shared<Texture>(Bitmap::Decode(data));
}

void LoadTexture::SaveTextureToLocal(const std::string& path, const Texture& texture) {
    files::Write(path, texture.Pixels().EncodePng());
    log::Info("write file to: {}", path);
}

void LoadTexture::BindTexture(Sprite& sprite, std::string_view data) {
    // The change is made in place, so whatever else shows this texture changes with it.
    sprite.texture->SetPixels(Bitmap::Decode(data));
}

void LoadTexture::BindTexture(SpriteRenderer& sprite, std::string_view data) { ShowPlainly(sprite, GetToBytes(data)); }

void LoadTexture::BindMeshRenderer(MeshRenderer& renderer, std::string_view data) {
    ShowPlainly(renderer, GetToBytes(data));
}

void LoadTexture::BindMeshRenderer(MeshRenderer& renderer, TexturePointer texture) {
    ShowPlainly(renderer, std::move(texture));
}

void LoadTexture::BindMeshRenderer(SpriteRenderer& sprite, MeshRenderer& renderer, std::string_view data) {
    // Checked before anything is changed.
    if (!sprite.sprite) throw Error("{} shows no sprite", sprite.Owner().Path());
    // The bytes are decoded twice. The sprite renderer gets a texture of its own, while the mesh
    // renderer shares the sprite's repainted one and follows later changes to it.
    BindTexture(sprite, data);
    BindTexture(*sprite.sprite, data);
    ShowPlainly(renderer, sprite.sprite->texture);
}

void LoadTexture::BindMeshRenderer(SceneObject& object, std::string_view data) {
    MeshRenderer& renderer = *object.Get<MeshRenderer>();
    renderer.mesh = QuadOver(renderer.mesh);
    ShowPlainly(renderer, GetToBytes(data));
}

void LoadTexture::BindMeshRenderer(SceneObject& object, TexturePointer texture) {
    MeshRenderer& renderer = *object.Get<MeshRenderer>();
    renderer.mesh = QuadOver(renderer.mesh);
    SetMainTexture(renderer, std::move(texture));
}

void LoadTexture::BindMeshRenderer2(SceneObject& object, TexturePointer texture) {
    MeshRenderer& renderer = *object.Get<MeshRenderer>();
    // Unlike QuadOver, this has no case for a first vertex on the vertical axis, and its triangles
    // wind the other way round.
    renderer.mesh =
        Quad(Mirrored(renderer.mesh.vertices.at(0).position), {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {0, 1, 2, 1, 0, 3});
    SetMainTexture(renderer, std::move(texture));
}

LoadTexture::TexturePointer LoadTexture::PackAtlas(std::span<const TexturePointer> textures, int padding,
                                                   const std::string& combineName) {
    int width = 0;
    int height = 0;
    for (const TexturePointer& texture : textures) {
        // Padding follows every texture, the last one too. Widths 10 and 20 with padding 2 give an
        // atlas 34 wide, with the second texture starting at 12.
        width += texture->Width() + padding;
        height = std::max(height, texture->Height());
    }

    Bitmap picture(width, height, kTransparentWhite);
    int left = 0;
    for (const TexturePointer& texture : textures) {
        const Bitmap part = texture->Pixels();
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x) picture.Set(left + x, y, part.At(x, y));
        }
        left += part.width + padding;
        log::Info("{}", left);
    }

    auto atlas = std::make_shared<Texture>(std::move(picture));
    SaveTextureToLocal(packages::PathHelper::Inside(packages::PathHelper::GetSaveDirectory(), combineName), *atlas);
    return atlas;
}

LoadTexture::TexturePointer LoadTexture::ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    const Bitmap picture = source.Pixels();
    const Vec2 size(targetWidth, targetHeight);
    return MakeTexture(targetWidth, targetHeight,
                       [&](int x, int y) { return SampleBilinear(picture, Vec2(x, y) / size); });
}

LoadTexture::TexturePointer LoadTexture::CaptureScreenshot2(const Rect& rect) {
    const Bitmap screen = CaptureScreen();
    // The corner and the size are cut to whole pixels separately. A rectangle from 10.6 to 20.4
    // gives corner 10 and size 9, so columns 10 to 18.
    const glm::ivec2 corner(rect.min);
    const glm::ivec2 size(rect.Size());
    return MakeTexture(size.x, size.y,
                       [&](int x, int y) { return screen.At(corner.x + x, corner.y + y).WithAlpha(1); });
}

}  // namespace pomari::toolkit
