#pragma once

#include "engine/tween/state_animator.h"
#include "loading/transitions/transition_spell.h"

namespace pomari::loading {

/// The sliding picture, with figures on it that come and go.
class Transition1 : public TransitionSpell {
public:
    static void Describe(Type<Transition1>& type);

private:
    void TransitionInit() override;
    void HideTransition() override;

    Handle<StateAnimator> animator;
};

}  // namespace pomari::loading
