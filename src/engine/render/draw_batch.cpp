/*
 * Gathers meshes into one list of vertices and indices, already transformed on the CPU, and draws
 * them together. A change of texture, material or clip flushes what is queued first, since one
 * draw call has only one of each. Drawing only queues, so the last meshes reach the target with a
 * final flush.
 */
#include "engine/render/draw_batch.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/material.h"

namespace pomari {

DrawBatch::DrawBatch(RenderTexture* target)
    : target(target), size(target ? target->Size() : screen::Size()), clip{Vec2(0), size} {
    GpuName::DeleteDropped();
}

void DrawBatch::Clear(Color color) {
    Flush();
    BindTarget();
    // The scissor test, which a flush leaves on, would confine the clear to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DrawBatch::SetClip(const Rect& pixels) {
    // Compared after rounding, so a shift that rounds to the same pixels does not split the batch.
    const Rect inside = Rect{glm::round(pixels.min), glm::round(pixels.max)}.Intersection({Vec2(0), size});
    if (inside == clip) return;
    Flush();
    clip = inside;
}

void DrawBatch::Draw(const Mesh& mesh, const Matrix& toPixels, const Brush& brush) {
    if (mesh.vertices.empty() || brush.tint.a <= 0) return;
    // What lies outside the clip, such as most of a long scrolling list, costs neither a draw call nor an upload.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vertex& vertex : mesh.vertices) {
        const Vec2 point = Apply(toPixels, vertex.position);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    if (bounds.Intersection(clip).IsEmpty()) return;

    const Texture* wanted = brush.texture;
    if (!wanted && brush.material) wanted = brush.material->MainTexture().get();
    if (!wanted) wanted = &Texture::White();
    // Must come before the members change, as the flush draws with them.
    if (wanted != texture || brush.material != material) Flush();
    texture = wanted;
    material = brush.material;

    // Shifted past the vertices already queued, so this runs before the mesh's own are added: with
    // 4 queued, index 2 becomes 6.
    for (const uint32_t index : mesh.triangles) indices.push_back(vertices.size() + index);
    for (const Vertex& vertex : mesh.vertices) {
        const Color color = vertex.color * brush.tint;
        needsBlending |= color.a < 1;
        // From pixels to -1..1: x = 200 on a target 800 wide gives -0.5. The colour is multiplied
        // by its alpha.
        vertices.push_back({Vec2(Apply(toPixels, vertex.position)) / size * 2.0f - 1.0f, vertex.uv,
                            color * Color{color.a, color.a, color.a, 1}});
    }
}

void DrawBatch::Flush() {
    static const Material plain;
    if (!indices.empty() && (material ? *material : plain).Bind()) {
        BindTarget();
        texture->Bind();
        // Without a graphics card, not blending the background saves a good part of the frame.
        (needsBlending || material || !texture->IsOpaque() ? glEnable : glDisable)(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        const glm::ivec2 corner(clip.min), extent(clip.Size());
        glScissor(corner.x, corner.y, extent.x, extent.y);

        const auto attribute = [](GLuint index, int count, const void* first) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), first);
        };
        // These point into the vector itself, which must not change until the draw call has read
        // it.
        attribute(0, 2, &vertices[0].position);
        attribute(1, 2, &vertices[0].uv);
        attribute(2, 4, &vertices[0].color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
        ++drawCalls;
    }
    // Emptied even when the material does not bind, so that batch is dropped, not retried.
    vertices.clear();
    indices.clear();
    needsBlending = false;
}

void DrawBatch::BindTarget() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? target->GlFramebuffer() : 0);
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace pomari
