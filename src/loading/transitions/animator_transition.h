#pragma once

#include "engine/tween/state_animator.h"
#include "loading/transitions/transition_behaviour.h"

namespace pomari::loading {

/// A transition that follows the states of an animator: "1" and "2" show it, and "3" hides it.
class AnimatorTransition : public TransitionBehaviour {
public:
    static void Describe(Type<AnimatorTransition>& type);

protected:
    /// Whether the animator is in that state and has played it through.
    bool HasEnded(std::string_view state) const;

    Handle<StateAnimator> animator;
};

}  // namespace pomari::loading
