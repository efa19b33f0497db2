#pragma once

#include "loading/transitions/animator_transition.h"

namespace pomari::loading {

/// The transition that says what comes next: the lesson, writing or practice, by the name of its object.
class TransitionLesson : public AnimatorTransition {
private:
    void TransitionInit() override { animator->Play("1"); }
    void UpdateTransition() override;
    void HideTransition() override;
};

}  // namespace pomari::loading
