/*
 * Polls the animator for the end of "2", speaks the line that belongs to the owner's name and
 * reports the screen as shown after a short wait. HideTransition later plays "3", whose end is
 * reported as hidden.
 */
#include "loading/transitions/transition_lesson.h"

namespace pomari::loading {
namespace {

const Registration<TransitionLesson, AnimatorTransition> kRegistration("TransitionLesson");

constexpr float kVoiceSeconds = 0.75f;

constexpr std::pair<std::string_view, const char*> kVoices[] = {
    {"TransitionLesson", "Loading/lesson"},
    {"TransitionWrite", "Loading/write"},
    {"TransitionPractise", "Loading/practise"},
};

}  // namespace

void TransitionLesson::UpdateTransition() {
    if (HasEnded("3")) HideComplete();
    if (animStep != Step::Showing || !HasEnded("2")) return;
    // Set before the voice is chosen, so that later frames, on which "2" still counts as ended, do
    // not speak again.
    animStep = Step::Covered;
    for (const auto& [name, voice] : kVoices) {
        if (Owner().name != name) continue;
        Say(voice);
        After(kVoiceSeconds, {this, &TransitionLesson::ShowComplete});
    }
}

void TransitionLesson::HideTransition() {
    TransitionBehaviour::HideTransition();
    animator->Play("3");
}

}  // namespace pomari::loading
