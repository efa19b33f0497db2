#pragma once

#include <vector>

#include "engine/core/math.h"

namespace pomari {

/// A smooth curve (uniform Catmull-Rom) through a list of nodes. It is closed when the last node is the first.
class Spline {
public:
    /// Throws when there are no nodes.
    explicit Spline(const std::vector<Vec3>& nodes);

    /// `t` runs from 0 to 1, and every section between two nodes takes the same share of it.
    Vec3 At(float t) const;
    /// The point after that fraction of the curve's length.
    Vec3 AtLength(float fraction) const;
    float Length() const { return lengths.back(); }

    /// The curve as a line of 20 points a node, from just after the first node up to the last.
    std::vector<Vec3> Smoothed() const;

private:
    std::vector<Vec3> controls;  ///< The nodes, and one more at either end.
    std::vector<float> lengths;  ///< The way to the first node, and to each point of the smoothed line.
};

}  // namespace pomari
