/*
 * Opens a writing scene with one of two voice routines. The explanation hides the guide hand,
 * speaks, and then brings the hand back and allows touch; the prompt only plays a clip.
 */
#include "minigames/writing/guide_events.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "minigames/writing/paint_controller.h"

namespace pomari::minigames::CCWrite {
namespace {

const Registration<GuideEvents, SceneScript> kRegistration("GuideEvents");

enum Clip { kExplanation, kPrompt, kAccompaniment };
constexpr float kPauseBeforeVoice = 0.21f;
constexpr float kPauseAfterVoice = 0.5f;

}  // namespace

void GuideEvents::Describe(Type<GuideEvents>& type) {
    type.Field("audioClips", &GuideEvents::audioClips).Field("startAwake", &GuideEvents::startAwake);
}

void GuideEvents::OnStart() {
    const bool hasWritten = Preferences::Has(DBAccess::kHasWritten);
    log::Info("has key: Default_CCWrite_USER ? {}", hasWritten);
    // The first scene explains even to a child who has finished a game; other scenes need both
    // `startAwake` and no stored key.
    const bool explains = (!hasWritten && startAwake) || Scene::Name() == "writescene_1";
    const auto book = Owner().ChildAt(0);
    book->SetActive(explains);
    if (explains) book->Get<Armature>()->Play("1", 1);
    StartRoutine(explains ? Explain() : Prompt());
}

Routine GuideEvents::Explain() {
    const auto controller = SceneObject::FindFirst<PaintController>();
    const auto gesture = SceneObject::FindFirst<FingerGesture>();
    const auto setting = SceneObject::FindFirst<OtherSetting>();
    // At once, so that no stroke can be under way, or done, when the hand comes back.
    controller->isGuide = true;
    // `FingerGesture` may start its hand in its own `OnStart`; waiting a frame lets that happen
    // before the hand is hidden.
    co_await NextFrame();
    gesture->Drawing();

    co_await Seconds(kPauseBeforeVoice);
    // Uses the second player, so that it sounds along with the voice.
    if (audioClips.size() == kAccompaniment + 1) setting->player2->PlayClip(GetAudioClip(kAccompaniment));
    setting->player1->PlayClip(GetAudioClip(kExplanation));
    // A clip of 4 s holds the hand and touch back for 4.5 s.
    co_await Seconds(GetAudioClip(kExplanation)->Length() + kPauseAfterVoice);
    gesture->InitPathMove(-3);
    controller->canTouch = true;
}

Routine GuideEvents::Prompt() {
    co_await NextFrame();
    SceneObject::FindFirst<OtherSetting>()->player1->PlayClip(GetAudioClip(kPrompt));
}

}  // namespace pomari::minigames::CCWrite
