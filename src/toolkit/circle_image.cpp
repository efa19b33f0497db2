/*
 * Builds a fan of triangles around the centre of the rect and tests presses against the same
 * outline. Drawing and pressing both take their points from `outerVertexs`, so they follow the
 * same fill and segment count.
 */
#include "toolkit/circle_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/scene_object.h"
#include "toolkit/math_tool.h"

namespace pomari::toolkit {
namespace {

const Registration<CircleImage, Image> kRegistration("CircleImage");

}  // namespace

void CircleImage::Describe(Type<CircleImage>& type) {
    type.Field("fillPercent", &CircleImage::fillPercent).Field("fillNum", &CircleImage::fillNum);
}

void CircleImage::FillMesh(Mesh& mesh) {
    if (!sprite) {
        Image::FillMesh(mesh);
    } else if (style == Style::Simple) {
        GenerateSimpleSprite(mesh);
    }
}

bool CircleImage::Covers(Vec2 local) const {
    if (!Image::Covers(local)) return false;
    if (!sprite) return true;
    // With a sprite, `FillMesh` draws nothing in other styles, so nothing can be pressed either.
    if (style != Style::Simple) return false;
    std::vector<Vec2> outline = outerVertexs();
    // A slice needs the centre as a corner; without it the outline would be cut off along the
    // chord.
    if (fillPercent < 1) outline.emplace_back(0);
    return MathTool::IsPointInPolygon(local, outline);
}

std::vector<Vec2> CircleImage::outerVertexs() const {
    const Rect area = Owner().LocalRect();
    if (area.IsEmpty() || fillNum <= 0) return {};
    const auto segments = static_cast<float>(fillNum);
    const float step = 2 * std::numbers::pi_v<float> / segments;
    // A slice needs one point more than it has segments: 100 segments at 0.25 give 26 points
    // around 25 segments. Part segments are dropped, so 0.259 gives the same.
    const int count = fillPercent >= 1 ? fillNum : static_cast<int>(std::max(0.0f, fillPercent) * segments) + 1;

    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * step;
        points.push_back(Vec2(std::cos(angle), std::sin(angle)) * (area.Size().x / 2));
    }
    return points;
}

void CircleImage::GenerateSimpleSprite(Mesh& mesh) const {
    const std::vector<Vec2> rim = outerVertexs();
    if (rim.empty()) return;
    // An empty rect has returned by now, so this does not divide by zero.
    const Vec2 uvPerUnit = sprite->uv.Size() / Owner().LocalRect().Size();
    mesh.vertices.push_back({Vec3(0), sprite->uv.Center()});
    for (const Vec2 point : rim) mesh.vertices.push_back({Vec3(point, 0), sprite->uv.Center() + uvPerUnit * point});

    const auto count = static_cast<uint32_t>(rim.size());
    for (uint32_t i = 1; i < count; ++i) mesh.AddTriangle(0, i + 1, i);
    // Joins the last rim point to the first, which a slice leaves open.
    if (fillPercent >= 1) mesh.AddTriangle(0, 1, count);
}

}  // namespace pomari::toolkit
