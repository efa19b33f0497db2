#pragma once

#include "engine/render/visual.h"

namespace pomari {

/// Takes every press that nothing in front of it takes. Presses on its object, or below it, are hidden from code that
/// polls the pointer.
class Modal : public Visual {
public:
    bool TakesPress(Vec2 local) const override;
};

}  // namespace pomari
