#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace pomari::toolkit {

/// Texture utilities for scripts and tools. `data` is the bytes of a PNG or JPEG file; other bytes throw.
class LoadTexture {
public:
    using TexturePointer = std::shared_ptr<Texture>;

    /// Throws when the file cannot be read.
    static std::string ReadTextureBytes(const std::string& path);
    static TexturePointer GetToBytes(std::string_view data);
    static void SaveTextureToLocal(const std::string& path, const Texture& texture);

    /// Replaces the picture of the sprite's texture.
    static void BindTexture(Sprite& sprite, std::string_view data);
    /// These give a renderer's material a main texture and the plain shader.
    static void BindTexture(SpriteRenderer& sprite, std::string_view data);
    static void BindMeshRenderer(MeshRenderer& renderer, std::string_view data);
    static void BindMeshRenderer(MeshRenderer& renderer, TexturePointer texture);
    static void BindMeshRenderer(SpriteRenderer& sprite, MeshRenderer& renderer, std::string_view data);
    /// These replace the object's mesh by a quad of the same extent that shows the whole texture.
    static void BindMeshRenderer(SceneObject& object, std::string_view data);
    static void BindMeshRenderer(SceneObject& object, TexturePointer texture);
    static void BindMeshRenderer2(SceneObject& object, TexturePointer texture);

    /// Puts the textures side by side, and writes the result into the save folder too.
    static TexturePointer PackAtlas(std::span<const TexturePointer> textures, int padding,
                                    const std::string& combineName = "pickup.png");
    static TexturePointer ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
    /// An opaque copy of a part of the screen.
    static TexturePointer CaptureScreenshot2(const Rect& rect);
};

}  // namespace pomari::toolkit
