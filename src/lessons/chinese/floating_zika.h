#pragma once

#include "loading/il_param_behaviour.h"

namespace pomari::lessons {

/// Lets a character card float on an ellipse around its resting place.
class FloatingZika : public loading::ILParamBehaviour {
public:
    static void Describe(Type<FloatingZika>& type);

    /// Both put the card back at its resting place first.
    void Play() { SetFloating(true); }
    void Stop() { SetFloating(false); }

    /// The ellipse's half-axes.
    Vec3 offset{0};
    /// Seconds for half a turn; 0 counts as 1.
    float frequency = 0;
    bool playAwake = false;

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void SetFloating(bool isFloating);

    Vec3 originPosition{0};
    float tick = 0;       ///< The angle, in radians.
    float amplitude = 0;  ///< Radians a second.
    bool animate = false;
};

}  // namespace pomari::lessons
