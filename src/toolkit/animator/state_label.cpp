/*
 * Registers its object as a state with the parent's animator, and on Run enters that state or, if
 * it is current already, only tests its transitions again. A passing transition either changes the
 * state at once or is left in toNextState for RunIn.
 */
#include "toolkit/animator/state_label.h"

#include "engine/core/log.h"
#include "toolkit/animator/animator_mini.h"
#include "toolkit/animator/condition_label.h"

namespace pomari::toolkit {
namespace {

const Registration<StateLabel, SceneScript> kRegistration("StateLabel");

}  // namespace

void StateLabel::Describe(Type<StateLabel>& type) {
    type.Field("motion", &StateLabel::motion)
        .Field("loop", &StateLabel::loop)
        .Field("time_scale", &StateLabel::time_scale);
}

// The name at this moment becomes the key, while Run writes the object's present name to
// current_state; a later renaming would make RunState miss the state.
void StateLabel::OnCreate() {
    const auto parent = Owner().Parent();
    if (const auto animator = parent ? parent->Get<AnimatorMini>() : nullptr) animator->AddState(Owner().name, this);
}

void StateLabel::SetEvent(Action listener) {
    events.Clear();
    PlusEvent(std::move(listener));
}

void StateLabel::Run() {
    AnimatorMini& animator = *Owner().Parent()->Get<AnimatorMini>();
    if (animator.current_state != Owner().name) {
        // Runs while current_state still names the state being left.
        events();
        animator.current_state = Owner().name;
        // Before the transitions, so that one that fires at once has the last word.
        const std::string animation = std::to_string(motion);
        animator.anim->timeScale = time_scale;
        animator.anim->Play(animation, loop ? Armature::kLoop : 1);
        animator.duration = animator.anim->Duration(animation);
    }
    // Drops what an earlier round armed, so that a transition whose conditions no longer pass is
    // not taken.
    animator.toNextState = {};
    EvaluateTransitions(animator);
}

void StateLabel::EvaluateTransitions(AnimatorMini& animator) {
    for (const auto transition : Owner().GetAllBelow<ConditionLabel>()) {
        if (!transition->Passes(animator.parameters)) continue;
        // Ends the search. The entered state's Run clears toNextState, which discards a transition
        // armed earlier in this loop. Among those with exit time, the last that passes wins.
        if (!transition->HasExitTime) return animator.ChangeState(transition->next_tag);
        animator.toNextState = {animator, [&animator, next = transition->next_tag] {
                                    log::Info("+[Animator info], nextTag: {}", next);
                                    animator.ChangeState(next);
                                }};
    }
}

}  // namespace pomari::toolkit
