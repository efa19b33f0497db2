/*
 * Drives a reward scene through one animator and ends the writing step a single time when the
 * scene has played out. OnStart chooses the animator and hangs listeners on its named states;
 * after that PlayAnim changes states and parameters stroke by stroke, and the listeners play
 * effects, start the flight and finish. The listeners and PlayAnim must therefore agree on state
 * names, and OnStart must run before the first stroke. The eating scene has no listeners and
 * finishes by a timer instead.
 */
#include "minigames/writing/other_setting.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "toolkit/tween_path.h"

namespace pomari::minigames::CCWrite {
namespace {

using enum OtherSetting::AnimType;

const Registration<OtherSetting, SceneScript> kRegistration("OtherSetting");

// The animators' parameters.
constexpr int kStillThirsty = 0;
constexpr int kStillHungry = 1;
// Shares its index with kStillHungry: parameter 1 is cleared by the last stroke in the chip scene,
// but set by it in the balloon, building and bath scenes.
constexpr int kIsLastStroke = 1;
constexpr int kWashingSide = 2;

// The state to enter for each stroke, repeated from the start when it runs out: stroke 6 gives 6 %
// 5 = 1, so state 3.
constexpr std::array kFoodStates{2, 3, 4, 5, 4};
constexpr int kBalloons = 5;
constexpr int kBuildingSteps = 10;
constexpr int kLastSipEffect = 4;
constexpr float kPauseAfterMeal = 0.1f;
constexpr float kFlightSeconds = 0.8f;
// Slightly longer than the flight, so the first tween is over before Fly places the flyer for the
// second.
constexpr float kUntilFlightHasEnded = 0.81f;

}  // namespace

void OtherSetting::Describe(Type<OtherSetting>& type) {
    type.Field("clipCache", &OtherSetting::clipCache)
        .Field("player1", &OtherSetting::player1)
        .Field("player2", &OtherSetting::player2)
        .Field("animType", &OtherSetting::animType)
        .Field("animators", &OtherSetting::animators);
}

void OtherSetting::OnStart() {
    LinkIfEmpty(DB);
    LinkIfEmpty(clipCache);
    if (!player1) player1 = SceneObject::Create("Player1").Add<AudioSource>();
    if (!player2) player2 = SceneObject::Create("Player2").Add<AudioSource>();
    // Throws when the scene lists no animator, so the random choice below does not meet an empty
    // list.
    animator = animators.at(0);
    if (animType == EatFoodAndChangeColor || animType == BeatBalloon || animType == Drink) {
        animator = random::Pick(animators);
        animator->Owner().SetActive(true);
    }
    AddListeners();
}

void OtherSetting::AddListeners() {
    switch (animType) {
        case EatFoodAndChangeColor: break;
        case EatChip:
            EffectOn("touch", 1);
            CompleteAfter("touch (1)");
            break;
        case BeatBalloon:
            // PlayAnim enters state step + 2, so balloon 0 is state "2" with effect 0, and balloon
            // 4 is state "6" with effect 4. "over" takes the next effect, 5.
            for (int balloon = 0; balloon < kBalloons; ++balloon) EffectOn(std::to_string(balloon + 2), balloon);
            EffectOn("over", kBalloons);
            CompleteAfter("jump");
            break;
        // No CompleteAfter here: Fly completes this scene itself. State "a" gets two listeners,
        // the flight from AddBuildingListeners and the effect added below.
        case FlyMachine:
            AddBuildingListeners();
            animator->AddListener("launch", false, {this, [this] { Companion().Play("1"); }});
            EffectOn("launch", 1);
            EffectOn("a", 2);
            break;
        case Drink:
            // Played when "last" ends; PlayAnim has already played kLastSipEffect on entering it.
            EffectOn("last", 5, true);
            CompleteAfter("end");
            break;
        case Robot:
            AddBuildingListeners();
            EffectOn("a", 1);
            // Fly enters "end" after the second flight, and the end of that state completes the
            // scene.
            CompleteAfter("end");
            break;
        case Bath:
            EffectOn("status1", 0);
            EffectOn("status2", 1);
            EffectOn("end", 2);
            EffectOn("end_loop", 3);
            CompleteAfter("end_loop");
            break;
    }
}

void OtherSetting::AddBuildingListeners() {
    // Shared by the states "1" to "10". The companion gets the higher sorting order, so it is
    // drawn over the animator's own armature.
    const Action build{this, [this] {
                           animator->anim->sortingOrder = 1;
                           Companion().sortingOrder = 2;
                           Companion().Play("1");
                           PlayEffect(0);
                       }};
    for (int state = 1; state <= kBuildingSteps; ++state) animator->AddListener(std::to_string(state), false, build);
    animator->AddListener("a", false, {this, [this] { StartRoutine(Fly()); }});
}

void OtherSetting::EffectOn(const std::string& state, int effect, bool isAtEnd) {
    animator->AddListener(state, isAtEnd, {this, [this, effect] { PlayEffect(effect); }});
}

void OtherSetting::CompleteAfter(const std::string& state) {
    animator->AddListener(state, true, {this, &OtherSetting::CompleteWrite});
}

void OtherSetting::PlayAnim(int step) {
    // The reward ends the scene, so only with the last stroke of the scene's last character.
    const bool isLast = step >= DB->Count() - 1 && DB->IsLastCharacter();
    // In each case the last-stroke parameter is set before the state changes, so the animator
    // already has it when the new state begins.
    switch (animType) {
        case EatFoodAndChangeColor: return EatFood(step, isLast);
        case EatChip:
            if (isLast) animator->SetBool(kStillHungry, false);
            PlayEffect(0);
            return animator->ChangeState("eat");
        case BeatBalloon:
            if (isLast) animator->SetBool(kIsLastStroke, true);
            return EnterNumbered(step + 2);
        case FlyMachine:
        case Robot:
            if (isLast) animator->SetBool(kIsLastStroke, true);
            return EnterNumbered(step + 1);
        case Drink:
            if (isLast) animator->SetBool(kStillThirsty, false);
            // A stroke before the last plays the effect of its own index: step 0 plays effect 0
            // and enters "2". The last one plays effect 4 and enters "last", whatever its index.
            PlayEffect(isLast ? kLastSipEffect : step);
            return isLast ? animator->ChangeState("last") : EnterNumbered(step + 2);
        case Bath:
            if (isLast) animator->SetBool(kIsLastStroke, true);
            return Wash();
    }
}

void OtherSetting::EatFood(int step, bool isLast) {
    const size_t place = step % kFoodStates.size();
    log::Info("before: {}", step + 2);
    log::Info("after: % {} r {}", place, kFoodStates[place]);
    EnterNumbered(kFoodStates[place]);
    PlayEffect(0);
    // The duration is read after EnterNumbered has changed the state, so keep this order.
    if (isLast) After(animator->duration + kPauseAfterMeal, {this, &OtherSetting::CompleteWrite});
}

void OtherSetting::Wash() {
    const int side = animator->GetInteger(kWashingSide);
    // Only 0 and 1 swap under 1 - side, so with another value the stroke changes nothing. From 0,
    // strokes play "status1", "status2", "status1" and so on.
    if (side != 0 && side != 1) return;
    animator->ChangeState(side == 0 ? "status1" : "status2");
    animator->SetInteger(kWashingSide, 1 - side);
}

Armature& OtherSetting::Companion() const {
    // Looked up at each call: a sibling of the animator's object, named "default2", which must
    // carry an AnimatorMini.
    return *animator->Owner().Parent()->Child("default2")->Get<toolkit::AnimatorMini>()->anim;
}

// Flies out along "1p", jumps to the first point of "2p" and flies along that. Both paths must
// exist and "2p" must have a point, or the routine throws.
Routine OtherSetting::Fly() {
    SceneObject& flyer = animator->anim->Owner();
    tween::MoveAlong(flyer, toolkit::TweenPath::GetPath("1p").value(), {.time = kFlightSeconds});
    co_await Seconds(kUntilFlightHasEnded);

    const std::vector<Vec3> wayBack = toolkit::TweenPath::GetPath("2p").value();
    animator->anim->Owner().SetPosition(wayBack.at(0));
    tween::MoveAlong(animator->anim->Owner(), wayBack, {.time = kFlightSeconds});
    co_await Seconds(animType == Robot ? kUntilFlightHasEnded : kFlightSeconds);
    // The robot enters "end" after about 1.62 seconds and completes when that state ends; the
    // machine completes here, after about 1.61.
    animType == Robot ? animator->ChangeState("end") : CompleteWrite();
}

void OtherSetting::CompleteWrite() {
    // An animator calls its end listeners again when it leaves the state.
    if (!std::exchange(isComplete, true)) lessons::ChineseSceneHelper::CompleteWrite();
}

}  // namespace pomari::minigames::CCWrite
