/*
 * Builds a curve through the nodes and measures it once, so that it can be walked by section or by
 * distance. The constructor pads the nodes, then samples the curve through Smoothed and At to fill
 * the table of lengths that AtLength searches.
 */
#include "engine/tween/spline.h"

#include <algorithm>

#include "engine/core/error.h"

namespace pomari {
namespace {

constexpr int kPointsPerNode = 20;

}  // namespace

Spline::Spline(const std::vector<Vec3>& nodes) : controls(nodes), lengths{0} {
    if (nodes.empty()) throw Error("A path needs at least one node");
    if (nodes.size() == 1) controls.push_back(nodes.front());

    const Vec3 first = controls.front(), second = controls[1];
    const Vec3 last = controls.back(), lastButOne = controls[controls.size() - 2];
    const bool isClosed = first == last;
    // Each section needs a neighbour on both sides. An open path mirrors its end: nodes at 0 and
    // 10 get -10 and 20. A closed path A B C A borrows C and B, so the curve passes smoothly
    // through the join.
    controls.insert(controls.begin(), isClosed ? lastButOne : 2.0f * first - second);
    controls.push_back(isClosed ? second : 2.0f * last - lastButOne);

    Vec3 previous = first;
    for (const Vec3 point : Smoothed()) {
        lengths.push_back(lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::At(float t) const {
    const int sections = static_cast<int>(controls.size()) - 3;
    if (t >= 1) return controls[sections + 1];
    const float place = std::max(0.0f, t) * static_cast<float>(sections);
    // Rounding can lift a t just below 1 to the full count, which would read past the last
    // control.
    const int section = std::min(static_cast<int>(place), sections - 1);
    const float u = place - static_cast<float>(section);
    const Vec3 a = controls[section], b = controls[section + 1], c = controls[section + 2], d = controls[section + 3];
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

Vec3 Spline::AtLength(float fraction) const {
    const float way = std::max(0.0f, fraction) * Length();
    // Finds the first length beyond the way, so the division below never meets two equal lengths.
    // With lengths 0, 2, 6 and a way of 3, the place is 1 + 1/4, and At gets 1.25 / 2.
    const auto after = std::ranges::upper_bound(lengths, way);
    if (after == lengths.end()) return At(1);
    const auto before = after - 1;
    const float place = static_cast<float>(before - lengths.begin()) + (way - *before) / (*after - *before);
    return At(place / static_cast<float>(lengths.size() - 1));
}

std::vector<Vec3> Spline::Smoothed() const {
    const int count = kPointsPerNode * (static_cast<int>(controls.size()) - 2);
    std::vector<Vec3> points;
    for (int i = 1; i <= count; ++i) points.push_back(At(static_cast<float>(i) / static_cast<float>(count)));
    return points;
}

}  // namespace pomari
