/*
 * Keeps a picture first as premultiplied bytes in memory and then, from the first request for its
 * OpenGL name, as a texture only. Reading, patching and copying all go through the two name
 * getters, which upload the bytes or make the framebuffer when that is still to be done. Anything
 * that changes the texture marks its mipmaps stale, and they are made again when it is next bound
 * for drawing.
 */
#include "engine/render/texture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/assets/asset_source.h"

namespace pomari {
namespace {

/// Tells whether every pixel is opaque.
bool Premultiply(std::vector<uint8_t>& rgba) {
    bool opaque = true;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        if (alpha == 255) continue;
        opaque = false;
        // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
        for (size_t part = i; part < i + 3; ++part) rgba[part] = (rgba[part] * alpha + 127) / 255;
    }
    return opaque;
}

void Unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        // Alpha 0 would divide by zero and has no colour left to recover; 255 needs no change.
        if (alpha == 0 || alpha == 255) continue;
        // The way back is not exact: 100 at alpha 128 gives 25564 / 128 = 199, where 200 went in.
        // The cap is for colours greater than their alpha, which would overflow a byte.
        for (size_t part = i; part < i + 3; ++part) rgba[part] = std::min(255, (rgba[part] * 255 + alpha / 2) / alpha);
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
    AssetBudget::Share share;
    // Given back as this returns: the pixels stay, what decoding them took on the way goes.
    AssetBudget::Share work;
    // The width is widened before multiplying, so that the byte count of a huge picture cannot
    // overflow an int.
    auto texture = std::make_shared<Texture>(Bitmap::Decode(
        file.bytes,
        [&](int width, int height) { share = file.source.TakeFromBudget(static_cast<uint64_t>(width) * height * 4); },
        [&](uint64_t bytes) { work = file.source.TakeFromBudget(bytes); }));
    texture->budgetShare = std::move(share);
    return texture;
}

const Texture& Texture::White() {
    static const Texture white(Bitmap(1, 1, kWhite));
    return white;
}

Bitmap Texture::Pixels() const {
    Bitmap bitmap(width, height);
    // After the upload `waiting` is empty, so the pixels have to be read back from the graphics
    // side.
    if (texture) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GlFramebuffer());
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    } else {
        bitmap.rgba = waiting;
    }
    Unpremultiply(bitmap.rgba);
    return bitmap;
}

void Texture::SetPixels(Bitmap bitmap) {
    width = bitmap.width;
    height = bitmap.height;
    waiting = std::move(bitmap.rgba);
    opaque = Premultiply(waiting);
    // Both names go: the next use makes a texture of the new size, and the old framebuffer is
    // attached to the old texture.
    texture = {};
    framebuffer = {};
}

void Texture::Patch(int x, int y, Bitmap part) {
    // A patch can only take opaqueness away. An opaque one does not restore it, since other pixels
    // may still be transparent.
    opaque &= Premultiply(part.rgba);
    PatchOpaque(x, y, part);
}

void Texture::PatchOpaque(int x, int y, const Bitmap& part) {
    // Uploads the waiting pixels first if need be, so that the patch lands on top of them.
    glBindTexture(GL_TEXTURE_2D, GlTexture());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.rgba.data());
    mipmapsStale = hasMipmaps;
}

unsigned Texture::GlTexture() const {
    if (texture) return texture;
    GLuint name = 0;
    glGenTextures(1, &name);
    texture = {GpuName::Kind::Texture, name};
    glBindTexture(GL_TEXTURE_2D, name);
    // The bytes leave `waiting` here, and the temporary that holds them lives until the call has
    // copied them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 std::exchange(waiting, {}).data());
    // Must be set even without mipmaps: OpenGL's default filter expects them, and the texture
    // would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    mipmapsStale = hasMipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

unsigned Texture::GlFramebuffer() const {
    // Before the early return, because each request counts as drawing, not just the first.
    mipmapsStale = hasMipmaps;
    if (framebuffer) return framebuffer;
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    framebuffer = {GpuName::Kind::Framebuffer, name};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlTexture(), 0);
    return framebuffer;
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, GlTexture());
    if (!std::exchange(mipmapsStale, false)) return;
    glGenerateMipmap(GL_TEXTURE_2D);
}

void RenderTexture::CopyFrom(const Texture& source) {
    // This one is bound before the source, because making a framebuffer also binds it for reading,
    // which would displace the source.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GlFramebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.GlFramebuffer());
    // A scissor left on by earlier drawing would clip the copy.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace pomari
