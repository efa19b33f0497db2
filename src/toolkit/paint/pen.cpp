/*
 * Turns stamps and line segments into meshes and draws them into one render texture. Both are
 * built in the same reused mesh, in pixels counted from the top, and the constructor's matrix
 * turns y over for the target. The material is held by reference, so it must outlive the pen.
 */
#include "toolkit/paint/pen.h"

#include <cmath>

namespace pomari::toolkit {
namespace {

constexpr uint32_t kStepsAroundAnEnd = 16;

}  // namespace

Pen::Pen(RenderTexture& canvas, const Material& material)
    : batch(&canvas), material(material), toCanvas(Compose({0, canvas.Height(), 0}, Vec3(0), {1, -1, 1})) {}

void Pen::Stamp(const Texture& picture, Vec2 center, Vec2 size) {
    mesh.Clear();
    mesh.AddQuad({center - size / 2.0f, center + size / 2.0f}, {{0, 1}, {1, 0}});
    batch.Draw(mesh, toCanvas, {&picture, &material});
}

void Pen::Segment(const Texture* picture, Vec2 from, Vec2 to, float radius) {
    // One convex outline, so that a see-through pen covers no pixel twice.
    mesh.Clear();
    // For a line from (0, 0) to (10, 0) with radius 2, the outline runs from (10, -2) through (12,
    // 0) to (10, 2), then back around the start.
    float angle = std::atan2(to.y - from.y, to.x - from.x) - glm::radians(90.0f);
    for (const Vec2 end : {to, from}) {
        for (uint32_t step = 0; step <= kStepsAroundAnEnd; ++step) {
            const float turned = angle + glm::radians(180.0f) * step / kStepsAroundAnEnd;
            mesh.vertices.push_back({Vec3(end + radius * Vec2(std::cos(turned), std::sin(turned)), 0), Vec2(0.5f)});
        }
        angle += glm::radians(180.0f);
    }
    // A fan from the first corner fills the outline only because it is convex.
    for (uint32_t corner = 2; corner < mesh.vertices.size(); ++corner) mesh.AddTriangle(0, corner - 1, corner);
    batch.Draw(mesh, toCanvas, {picture, &material});
}

}  // namespace pomari::toolkit
