/*
 * Polls its animator every frame and steers it by "animId". The end of "1" sets 2, and the end of
 * "2" sets 0 and completes the show; closing sets 3, and the end of "3" completes the hide.
 */
#include "loading/transitions/transition_english.h"

namespace pomari::loading {
namespace {

const Registration<TransitionEnglish, AnimatorTransition> kRegistration("TransitionEnglish");

constexpr const char* kNextState = "animId";

}  // namespace

void TransitionEnglish::UpdateTransition() {
    if (IsClosing()) {
        if (!HasEnded("3")) return;
        animator->SetInt(kNextState, 0);
        HideComplete();
    } else if (animStep == Step::Showing && HasEnded("1")) {
        animStep = Step::HalfShown;
        animator->SetInt(kNextState, 2);
    } else if (animStep == Step::HalfShown && HasEnded("2")) {
        animator->SetInt(kNextState, 0);
        ShowComplete();
    }
}

void TransitionEnglish::HideTransition() {
    TransitionBehaviour::HideTransition();
    animator->SetInt(kNextState, 3);
}

}  // namespace pomari::loading
