/*
 * Runs the gold reward from the big coin to the closed bag. OnCreate fits the coins' path to the
 * camera and lowers the bag; StartCounter then waits for a tap or the timeout, and both end in
 * OnClick. From there Burst raises the bag and hands the small coins to ObliqueThrowPool, whose
 * end action leads on to Close or Rejoice. The action made by Finishing removes the reward just
 * before `sender` runs.
 */
#include "lessons/gold/gold_collect_animation.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "lessons/gold/oblique_throw_pool.h"
#include "shell/fitting/screen_fixed_util.h"
#include "toolkit/trigger_button_component.h"
#include "toolkit/tween_path.h"

namespace pomari::lessons {
namespace {

using toolkit::TriggerButtonComponent;

const Registration<GoldCollectAnimation, SceneScript> kRegistration("GoldCollectAnimation");

constexpr const char* kName = "GoldCollecter";
constexpr const char* kHasCollectedKey = "USER_DEFAULT_CLICK";

constexpr const char* kCoinIntro = "1";
constexpr const char* kCoinWait = "11";
constexpr const char* kCoinBurst = "22";
constexpr std::array kFingerMoves{"1", "2"};
constexpr const char* kBagClose = "7";
constexpr const char* kBagClosed = "8";
constexpr std::array kBagJoy{"55", "14"};

// Places in `clips`.
constexpr int kOpeningSound = 0;
constexpr int kClosingSound = 4;
constexpr int kBurstSound = 8;
// Indexed by the number of coins less one: 1 coin plays clip 5, 3 coins play clip 10, and 4 or
// more play clip 11. PlaySound reads with `at`, so `clips` needs at least 12 entries.
constexpr std::array<int, ObliqueThrowPool::kMostCoins> kCountSounds{5, 9, 10, 11};

constexpr float kBagDepth = 5;
constexpr float kBagRiseSeconds = 0.5f;

}  // namespace

void GoldCollectAnimation::Describe(Type<GoldCollectAnimation>& type) {
    using Self = GoldCollectAnimation;
    type.Field("disappearTime", &Self::disappearTime)
        .Field("coin", &Self::coin)
        .Field("currentActive", &Self::currentActive)
        .Field("clips", &Self::clips)
        .Field("coinCount", &Self::coinCount)
        .Method("StartCounter", &Self::StartCounter)
        .Method("OnClick", &Self::OnClick)
        .Method("AddCoin", &Self::AddCoin, {"count"})
        .Method("PlayFaceAnimationWait", [](Self&, int, Action) {}, {"anim", "sender"})
        .Method("PlayFaceAnimationContinue", &Self::PlayFaceAnimationContinue, {"anim", "sender"})
        .Method("ShowGoldCollector", &Self::ShowGoldCollector, {"gold_count", "anim", "sender"})
        .Method("ShowGoldIsCollect", &Self::ShowGoldIsCollect, {"sender"})
        .Method("PlayAnimation", &Self::PlayAnimation, {"type"});
}

GoldCollectAnimation& GoldCollectAnimation::FindOrCreate() {
    Handle<SceneObject> object = SceneObject::Find(kName);
    if (!object) object = Instantiate("Prefabs/Solvarra/GoldCollecter", nullptr, kName);
    return *object->Get<GoldCollectAnimation>();
}

void GoldCollectAnimation::OnCreate() {
    SceneObject& bag = *currentActive->ChildAt(0);
    gold = bag.Get<Armature>();
    shell::ScreenFixedUtil::Fixed(bag);
    FitPath();
    // Read after FitPath, which moves the reward to the camera, and before the bag is lowered. A
    // bag at y 2 waits at -3, and Burst brings it back to 2.
    ori_pos = bag.Position();
    bag.SetPosition({ori_pos.x, ori_pos.y - kBagDepth, 0});

    finger = Child("guide");
    player = Child("player")->Get<AudioSource>();
    PlaySound(kOpeningSound);
}

// Shifts the three nodes by the camera's position, then ends the path at the bag's x and puts the
// top halfway: a start at -4 and a bag at 6 give a top at 1. It needs `gold` to be set and the bag
// already fitted to the screen.
void GoldCollectAnimation::FitPath() {
    const Vec2 camera = Camera::Main()->Owner().Position();
    Owner().SetPosition({camera, Owner().Position().z});
    std::vector<Vec3>& nodes = currentActive->ChildAt(1)->Get<toolkit::TweenPath>()->nodes;
    Vec3 &start = nodes.at(0), &top = nodes.at(1), &end = nodes.at(2);
    for (Vec3* node : {&start, &top, &end}) *node += Vec3(camera, 0);
    end.x = gold->Owner().Position().x;
    top.x = (start.x + end.x) / 2;
    coin_start_position = start;
}

void GoldCollectAnimation::StartCounter() {
    // Stopping the earlier wait keeps a second call from leaving two timeouts running.
    counter.Stop();
    fingerSteps.Stop();
    counter = StartRoutine(AwaitTap());
}

Routine GoldCollectAnimation::AwaitTap() {
    co_await Seconds(coin->Duration(kCoinIntro));
    // OnClick stores this key, after a timeout too, so the finger shows only until the first
    // reward has been collected.
    if (!Preferences::Has(kHasCollectedKey)) fingerSteps = StartRoutine(PointAtCoin());
    coin->Owner().Get<TriggerButtonComponent>()->Interactable = true;
    coin->Play(kCoinWait, Armature::kLoop);
    co_await Seconds(disappearTime);
    OnClick();
}

Routine GoldCollectAnimation::PointAtCoin() {
    finger->SetActive(true);
    while (true) {
        for (const char* move : kFingerMoves) co_await finger->Get<Armature>()->PlayRound(move);
    }
}

// Reached by the tap and by the timeout in AwaitTap. Stopping `counter` keeps the timeout from
// bursting the coin again after a tap, and turning off the button and the collider shuts out
// further taps.
void GoldCollectAnimation::OnClick() {
    fingerSteps.Stop();
    finger->SetActive(false);
    counter.Stop();
    coin->Owner().Get<TriggerButtonComponent>()->Interactable = false;
    coin->Owner().Get<Collider>()->SetEnabled(false);
    AddCoin(coinCount);
    Preferences::SetInt(kHasCollectedKey, 1);
}

void GoldCollectAnimation::AddCoin(int count) { StartRoutine(Burst(count)); }

Routine GoldCollectAnimation::Burst(int count) {
    // Not awaited: the bag rises while the coin bursts, and its half second is over before the
    // first small coin ends its one-second flight.
    tween::MoveTo(gold->Owner(), ori_pos, {.time = kBagRiseSeconds});
    co_await coin->PlayRound(kCoinBurst);
    PlaySound(kBurstSound);
    ObliqueThrowPool::ProxyFace->AddCoin(count);
    PlayCoinEffect(count);
}

void GoldCollectAnimation::PlayCoinEffect(int count) {
    // With no coins there is no "coin_0" to run `play_clip`, so it can stay unset. Otherwise it is
    // set well before the first landing.
    if (count <= 0) return;
    const int sound = kCountSounds[std::min(count, ObliqueThrowPool::kMostCoins) - 1];
    play_clip = {this, [this, sound] { PlaySound(sound); }};
}

void GoldCollectAnimation::CloseBag(int anim, Action sender) { StartRoutine(Close(anim, std::move(sender))); }

Routine GoldCollectAnimation::Close(int anim, Action sender) {
    PlaySound(kClosingSound);
    co_await gold->PlayRound(kBagClose);
    gold->Play(kBagClosed);
    PlayFaceAnimationContinue(anim, Finishing(sender));
}

void GoldCollectAnimation::PlayFaceAnimationContinue(int /*anim*/, Action sender) {
    After(gold->Duration(kBagClosed), std::move(sender));
}

void GoldCollectAnimation::ShowGoldCollector(int gold_count, int anim, Action sender) {
    GoldCollectAnimation& reward = FindOrCreate();
    reward.AddCoin(gold_count);
    const Action finish{reward,
                        [&reward, anim, end = Finishing(sender)] { reward.PlayFaceAnimationContinue(anim, end); }};
    // Binding after AddCoin is still in time, because Burst gives the pool its coins only once the
    // burst round has played.
    ObliqueThrowPool::ProxyFace->BindEndEvent({this, [this, finish] { StartRoutine(Rejoice(finish)); }});
}

void GoldCollectAnimation::ShowGoldIsCollect(Action sender) {
    FindOrCreate();
    StartRoutine(Rejoice(std::move(sender)));
}

Routine GoldCollectAnimation::Rejoice(Action then) {
    for (const char* move : kBagJoy) co_await gold->PlayRound(move);
    then();
}

Action GoldCollectAnimation::Finishing(Action sender) {
    const auto finish = [this, sender] {
        // First, and at once: `sender` may start another reward, which needs this one's name and that of its path.
        Owner().SetActive(false);
        Owner().Destroy();
        sender();
    };
    return {this, finish};
}

}  // namespace pomari::lessons
