#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::lessons {

/// The gold reward: a big coin waits for the child's tap, and bursts into small ones that fly into a bag.
class GoldCollectAnimation : public SceneScript {
public:
    /// The name of the coins' path.
    static constexpr const char* describe = "other series";

    static void Describe(Type<GoldCollectAnimation>& type);
    /// The scene's reward, made from its template when there is none.
    static GoldCollectAnimation& FindOrCreate();

    /// Waits for the tap once the big coin has come up, and does without it after `disappearTime`.
    void StartCounter();
    void OnClick();
    /// Raises the bag, bursts the big coin and throws the small ones.
    void AddCoin(int count);
    /// Chooses the sound of the first landing.
    void PlayCoinEffect(int count);
    /// Closes the bag, removes the reward, and runs `sender`.
    void CloseBag(int anim, Action sender);
    /// Runs `sender` when the closed bag has had its time.
    void PlayFaceAnimationContinue(int anim, Action sender);

    /// The whole reward without waiting for a tap.
    void ShowGoldCollector(int gold_count, int anim, Action sender);
    /// Only the bag's joy, and then `sender`. The reward stays.
    void ShowGoldIsCollect(Action sender);
    /// Shows the cheering mascot, or with 0 hides it.
    void PlayAnimation(int kind) { Owner().ChildAt(0)->SetActive(kind != 0); }

    int coinCount = 0;
    Vec3 coin_start_position{0};
    Action play_clip;

private:
    void OnCreate() override;

    void FitPath();
    void PlaySound(int index) { player->PlayClip(clips.at(index)); }
    /// An action that removes the reward and then runs `sender`.
    Action Finishing(Action sender);
    Routine AwaitTap();
    Routine PointAtCoin();
    Routine Burst(int count);
    Routine Close(int anim, Action sender);
    Routine Rejoice(Action then);

    float disappearTime = 5;
    Handle<Armature> gold;  ///< The bag.
    Handle<Armature> coin;
    /// The layout: its children are the bag and the coins' path.
    Handle<SceneObject> currentActive;
    Vec3 ori_pos{0};  ///< Where the bag catches the coins.
    Handle<AudioSource> player;
    std::vector<std::shared_ptr<AudioClip>> clips;
    RoutineHandle counter;
    Handle<SceneObject> finger;
    RoutineHandle fingerSteps;
};

}  // namespace pomari::lessons
