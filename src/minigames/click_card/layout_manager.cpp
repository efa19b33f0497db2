/*
 * Chooses a layout by the number of word clips and runs the taps on it. Touch takes a lock and
 * starts PlayAnim, which turns the card over while ClipManager speaks its word; OnSpoken frees the
 * lock and counts, and after the last card opens the reading scene. The count lives in
 * GlobalManager::step. Until the game has been finished once, the first level opens with a
 * tutorial that ends at the first tap.
 */
#include "minigames/click_card/layout_manager.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "lessons/drivers/english_scene_helper.h"
#include "minigames/click_card/clip_manager.h"
#include "minigames/click_card/global_manager.h"
#include "minigames/click_card/tutorial.h"
#include "toolkit/shadow_bake.h"

namespace pomari::minigames::ClickCard {
namespace {

using lessons::EnglishSceneHelper;
using toolkit::ShadowBake;

const Registration<LayoutManager, SceneScript> kRegistration("LayoutManager");
const Registration<LayoutTypeManager, SceneScript> kTypeRegistration("LayoutTypeManager");

constexpr const char* kHasFinished = "click_course";
constexpr const char* kTurnOver = "2";
constexpr int kFewestCards = 3;
constexpr int kTutorialLevelId = 1;
constexpr float kTutorialDelay = 0.2f;
constexpr float kSpotAngle = 110;
constexpr float kSpotRange = 15;

}  // namespace

void LayoutManager::Describe(Type<LayoutManager>& type) {
    type.Field("anim_obj", &LayoutManager::anim_obj)
        .Method("Touch", &LayoutManager::Touch)
        .Method("GetAnimationName", &LayoutManager::GetAnimationName)
        .Method("ForbiddenButton", &LayoutManager::ForbiddenButton);
}

void LayoutManager::Touch(int id) {
    // Tests and takes the lock in one step. Further taps are dropped until OnSpoken frees it.
    if (std::exchange(stop_touched, true)) return;
    current_clickId = id;
    StartRoutine(PlayAnim());
    if (std::exchange(isTeaching, false)) EndTutorial();
}

Routine LayoutManager::PlayAnim() {
    // Until the click's other two calls have been made.
    co_await NextFrame();
    // Copied before the turn is awaited, so that a tap made once the word is over cannot change
    // what this card plays next.
    const std::string name = current_animName;
    const auto card = anim_obj.at(current_clickId)->Get<Armature>();
    // A card that has been tapped takes no more taps, so each one is counted once.
    current_btn->Interactable = false;
    ClipManager::_instance->PlayAudio(current_clickId, {this, &LayoutManager::OnSpoken});
    co_await card->PlayRound(kTurnOver);
    card->Play(name);
}

void LayoutManager::OnSpoken(bool /*hasPlayed*/) {
    stop_touched = false;
    // With three cards, the counts 1 and 2 return here and 3 ends the game.
    if (++GlobalManager::step < std::ssize(anim_obj)) return;
    Preferences::SetInt(kHasFinished, 1);
    GlobalManager::GameSetToScene([] {
        GlobalManager::step = 0;
        EnglishSceneHelper::LoadReadScene();
    });
}

void LayoutManager::CheckTutorial() {
    if (!Preferences::Has(kHasFinished)) Preferences::SetInt(kHasFinished, 0);
    // This check runs a moment after the layout appears, and the child may have tapped by then.
    // The tutorial is then left out, so that it does not cover a card that is already playing.
    const bool hasTapped = stop_touched || GlobalManager::step > 0;
    isTeaching =
        Preferences::GetInt(kHasFinished) == 0 && EnglishSceneHelper::LevelId == kTutorialLevelId && !hasTapped;
    if (!isTeaching) return CourseFinger::ProxyFace->Dispose();

    const auto first = anim_obj.at(0);
    ShadowBake::Create().SpotWhat(first, toolkit::ShadowBakeLigthType::rectangle2, kSpotAngle, kSpotRange);
    ClipManager::_instance->player->PlayClip(EnterClipManager::ProxyFace->clips.at(0));
    CourseFinger::ProxyFace->ShowFinger(first->Position());
    LockOtherCards(true);
}

void LayoutManager::EndTutorial() {
    LockOtherCards(false);
    ShadowBake::_instance->ReBake();
    CourseFinger::ProxyFace->Dispose();
}

void LayoutManager::LockOtherCards(bool isLocked) {
    for (const auto button : SceneObject::FindAll<toolkit::RayerButton>()) {
        // The button on the object named "1" stays usable, which leaves the child a tap to end the
        // tutorial with.
        if (button->Owner().name != "1") button->Interactable = !isLocked;
    }
}

// The type is qualified because the class's own field `Type` hides the template's name here.
void LayoutTypeManager::Describe(pomari::Type<LayoutTypeManager>& type) {
    type.Field("Type", &LayoutTypeManager::Type);
}

void LayoutTypeManager::OnStart() {
    Destroy();
    const auto cards = std::ssize(GlobalManager::_instance->GetAudioClip());
    // The layouts start at three cards and go up by one. With two of them, 3 cards take index 0, 4
    // take index 1, and 5 are refused.
    if (cards < kFewestCards || cards >= kFewestCards + std::ssize(Type)) {
        log::Error("The card game has no layout for {} cards", cards);
        return EnglishSceneHelper::LoadReadScene();
    }
    LayoutManager& layout = *Type[cards - kFewestCards];
    layout.Owner().SetActive(true);
    // The delay is started on the layout, since this script has already asked for its own
    // destruction.
    layout.After(kTutorialDelay, {&layout, &LayoutManager::CheckTutorial});
}

}  // namespace pomari::minigames::ClickCard
