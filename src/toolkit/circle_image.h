#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace pomari::toolkit {

/// An image that shows its picture as a circle, or a slice of one, and takes presses only inside that shape.
class CircleImage : public Image {
public:
    static void Describe(Type<CircleImage>& type);

    void FillMesh(Mesh& mesh) override;
    bool Covers(Vec2 local) const override;

    /// How much of the circle is drawn, from 0 to 1.
    float fillPercent = 1;
    /// The number of segments of the full circle.
    int fillNum = 100;

private:
    /// The points on the rim. Worked out on demand, so that presses land right in frames that are not drawn.
    std::vector<Vec2> outerVertexs() const;
    void GenerateSimpleSprite(Mesh& mesh) const;
};

}  // namespace pomari::toolkit
