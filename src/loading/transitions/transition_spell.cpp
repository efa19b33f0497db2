/*
 * Slides a picture to its owner's position, and on hiding moves it down from there. Each move
 * carries its own text, by which OnTweenComplete tells whether to report the screen as shown or as
 * hidden.
 */
#include "loading/transitions/transition_spell.h"

#include "shell/application_util.h"
#include "toolkit/tween_util.h"

namespace pomari::loading {
namespace {

const Registration<TransitionSpell, TransitionBehaviour> kRegistration("TransitionSpell");

constexpr const char* kShown = "ShowImgTransition";
constexpr const char* kRemoved = "RemoveImg";
constexpr float kShowSeconds = 1;
constexpr float kHideSeconds = 0.8f;
constexpr float kDrop = 1320;

}  // namespace

void TransitionSpell::Describe(Type<TransitionSpell>& type) {
    type.Field("imgTransition", &TransitionSpell::imgTransition)
        .Method("OnTweenComplete", &TransitionSpell::OnTweenComplete);
}

void TransitionSpell::TransitionInit() {
    toolkit::TweenUtil::MoveTo(imgTransition, Owner(), Owner().Position(), kShowSeconds, 0, kShown,
                               EaseType::easeInOutCubic);
}

void TransitionSpell::HideTransition() {
    TransitionBehaviour::HideTransition();
    // Scaled, so that the picture also leaves a tall display.
    const Vec3 drop(0, kDrop * shell::ApplicationUtil::GetScaleFactor(), 0);
    // The target is measured from the owner and not from the picture, so hiding in the middle of
    // the first slide still ends in the same place. With a scale factor of 1.5 the drop is 1980.
    toolkit::TweenUtil::MoveTo(imgTransition, Owner(), Owner().Position() - drop, kHideSeconds, 0, kRemoved);
}

void TransitionSpell::OnTweenComplete(const std::string& text) {
    if (text == kShown) ShowComplete();
    if (text == kRemoved) HideComplete();
}

}  // namespace pomari::loading
