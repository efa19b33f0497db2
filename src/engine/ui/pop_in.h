#pragma once

#include "engine/render/visual.h"

namespace pomari {

/// Lets its object fade in and spring to its size whenever it is shown, also during a pause.
class PopIn : public Visual {
public:
    static void Describe(Type<PopIn>& type);

    void Decorate(DrawState& state) const override;

    /// 1 only fades.
    float fromScale = 0.8f;

private:
    void OnEnable() override;

    double shownAt = 0;
};

}  // namespace pomari
