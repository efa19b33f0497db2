#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_name.h"

namespace pomari {

/// A picture for drawing. It moves to the graphics side when first drawn, so it can be made on a worker.
/// Shaders see it with premultiplied alpha, which keeps soft edges clean. The coordinate (0, 0) is its lower left.
class Texture : public Asset {
public:
    static constexpr std::array kExtensions{".png", ".jpg"};
    static std::shared_ptr<Texture> Decode(const AssetFile& file);
    /// One white pixel.
    static const Texture& White();

    explicit Texture(Bitmap bitmap) { SetPixels(std::move(bitmap)); }

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    bool IsOpaque() const { return opaque; }

    Bitmap Pixels() const;
    /// Replaces the picture, and its size.
    void SetPixels(Bitmap bitmap);
    /// Overwrites the part whose lower left corner is at (x, y).
    void Patch(int x, int y, Bitmap part);
    /// The same, but quicker, for a part in which no pixel is transparent.
    void PatchOpaque(int x, int y, const Bitmap& part);

    /// The OpenGL names, made on first use. Asking for the framebuffer counts as drawing into it.
    unsigned GlTexture() const;
    unsigned GlFramebuffer() const;
    /// Binds it to the active texture unit to be drawn from.
    void Bind() const;

protected:
    /// Smaller copies, for drawing it much smaller than it is. They are made again after it has been drawn into.
    bool hasMipmaps = false;

private:
    int width = 0;
    int height = 0;
    bool opaque = false;
    mutable std::vector<uint8_t> waiting;  ///< The pixels, until they are handed over.
    mutable GpuName texture;
    mutable GpuName framebuffer;
    mutable bool mipmapsStale = false;
};

/// A texture that a `DrawBatch` can draw into. It starts out transparent.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool mipmaps = false) : Texture(Bitmap(width, height)) {
        hasMipmaps = mipmaps;
    }

    /// Becomes an exact copy of `source`, stretched to fit, without leaving the graphics side.
    void CopyFrom(const Texture& source);
};

}  // namespace pomari
