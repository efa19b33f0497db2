/*
 * Places the pointing finger beside a given position and runs its animation in two parts, the
 * first clip once and then the second in a loop.
 */
#include "minigames/click_card/tutorial.h"

namespace pomari::minigames::ClickCard {
namespace {

const Registration<CourseFinger, SceneScript> kFingerRegistration("CourseFinger");
const Registration<EnterClipManager, SceneScript> kClipsRegistration("EnterClipManager");

constexpr const char* kArrive = "1";
constexpr const char* kTap = "2";
// Moves the finger along negative x: a position with x = 1 puts it at x = 0.8.
constexpr Vec3 kFingerOffset{-0.2f, 0, 0};
constexpr float kFingerDelay = 0.02f;

}  // namespace

void CourseFinger::Describe(Type<CourseFinger>& type) { type.Field("anim", &CourseFinger::anim); }

void CourseFinger::ShowFinger(Vec3 pos) {
    // `OnStart` has hidden the armature's object, so it is activated again before `Point` plays on
    // it.
    anim->Owner().SetActive(true);
    Owner().SetPosition(pos + kFingerOffset);
    StartRoutine(Point());
}

Routine CourseFinger::Point() {
    co_await Seconds(kFingerDelay);
    co_await anim->PlayRound(kArrive, 1);
    anim->Play(kTap, Armature::kLoop);
}

void EnterClipManager::Describe(Type<EnterClipManager>& type) { type.Field("clips", &EnterClipManager::clips); }

}  // namespace pomari::minigames::ClickCard
