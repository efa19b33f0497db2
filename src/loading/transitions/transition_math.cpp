/*
 * Drives the transition by an armature's events. The end of "1" starts "2" as a loop, a finished
 * round of that loop reports the screen as shown, and the end of "3" reports it as hidden.
 */
#include "loading/transitions/transition_math.h"

namespace pomari::loading {
namespace {

const Registration<TransitionMath, TransitionBehaviour> kRegistration("TransitionMath");

}  // namespace

void TransitionMath::Describe(Type<TransitionMath>& type) { type.Field("armatureAnim", &TransitionMath::armatureAnim); }

void TransitionMath::TransitionInit() {
    // Both handlers are added before "1" starts, since its end is what sets the rest going.
    armatureAnim->complete.Add({this, &TransitionMath::OnComplete});
    armatureAnim->loopComplete.Add({this, &TransitionMath::OnLoopComplete});
    armatureAnim->Play("1");
}

void TransitionMath::HideTransition() {
    TransitionBehaviour::HideTransition();
    armatureAnim->Play("3");
}

void TransitionMath::OnComplete(const std::string& /*type*/, const ArmatureEvent& event) {
    if (event.animation == "3") HideComplete();
    if (event.animation != "1") return;
    animStep = Step::HalfShown;
    armatureAnim->Play("2", Armature::kLoop);
}

void TransitionMath::OnLoopComplete(const std::string& /*type*/, const ArmatureEvent& event) {
    // The step is checked as well, so rounds of "2" count only while the transition is half shown.
    if (event.animation == "2" && animStep == Step::HalfShown) ShowComplete();
}

}  // namespace pomari::loading
