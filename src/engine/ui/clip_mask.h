#pragma once

#include "engine/render/visual.h"

namespace pomari {

/// Keeps what its object and those below it draw, and the presses they take, within its rectangle.
class ClipMask : public Visual {
public:
    void Arrange(DrawState& state) const override;
};

}  // namespace pomari
