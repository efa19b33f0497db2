#include "engine/render/line_renderer.h"

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<LineRenderer, Renderer> kRegistration("LineRenderer");

/// The cosine of the sharpest turn that is mitred. Stamping the tip on every point would harden the line's edge.
constexpr float kGentleTurn = 0.95f;

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points).Field("width", &LineRenderer::width);
}

void LineRenderer::Draw(DrawContext& context) {
    const Matrix toLocal = Inverse(Owner().WorldMatrix());
    std::vector<Vec2> path, normals;
    for (const Vec2 point : points) {
        if (!path.empty()) {
            if (point == path.back()) continue;
            const Vec2 along = glm::normalize(point - path.back());
            normals.emplace_back(-along.y, along.x);
        }
        path.push_back(point);
    }
    if (normals.empty()) return;

    mesh.Clear();
    const float radius = width / 2;
    // The two edges of the line at a point, which show the middle column of the tip.
    const auto addRung = [&](Vec2 point, Vec2 normal, bool joinsLast) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({Vec3(point - normal * radius, 0), {0.5f, 0}});
        mesh.vertices.push_back({Vec3(point + normal * radius, 0), {0.5f, 1}});
        if (!joinsLast) return;
        mesh.AddTriangle(first - 2, first, first + 1);
        mesh.AddTriangle(first - 2, first + 1, first - 1);
    };
    for (size_t i = 0; i < path.size(); ++i) {
        const bool hasBefore = i > 0, hasAfter = i < normals.size();
        if (hasBefore && hasAfter && glm::dot(normals[i - 1], normals[i]) > kGentleTurn) {
            addRung(path[i], glm::normalize(normals[i - 1] + normals[i]), true);
            continue;
        }
        if (hasBefore) addRung(path[i], normals[i - 1], true);
        mesh.AddQuad({path[i] - radius, path[i] + radius});
        if (hasAfter) addRung(path[i], normals[i], false);
    }
    for (Vertex& vertex : mesh.vertices) vertex.position = Apply(toLocal, vertex.position);
    context.Draw(mesh, BrushFor(nullptr));
}

}  // namespace pomari
