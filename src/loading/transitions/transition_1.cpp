/*
 * Adds figures to the base transition: state "1" plays 0.24 seconds after the show begins, and
 * state "3" plays as soon as the hide begins.
 */
#include "loading/transitions/transition_1.h"

namespace pomari::loading {
namespace {

const Registration<Transition1, TransitionSpell> kRegistration("Transition1");

constexpr float kFiguresDelay = 0.24f;

}  // namespace

void Transition1::Describe(Type<Transition1>& type) { type.Field("animator", &Transition1::animator); }

void Transition1::TransitionInit() {
    TransitionSpell::TransitionInit();
    After(kFiguresDelay, {this, [this] { animator->Play("1"); }});
}

void Transition1::HideTransition() {
    TransitionSpell::HideTransition();
    animator->Play("3");
}

}  // namespace pomari::loading
