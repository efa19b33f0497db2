/*
 * Gives transitions one shared test of their animator: a state has ended when it is current and
 * its normalized time has reached 1.
 */
#include "loading/transitions/animator_transition.h"

namespace pomari::loading {
namespace {

const Registration<AnimatorTransition, TransitionBehaviour> kRegistration("AnimatorTransition");

}  // namespace

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("animator", &AnimatorTransition::animator);
}

bool AnimatorTransition::HasEnded(std::string_view state) const {
    return animator->CurrentState() == state && animator->NormalizedTime() >= 1;
}

}  // namespace pomari::loading
