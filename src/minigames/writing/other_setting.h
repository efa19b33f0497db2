#pragma once

#include "engine/audio/audio_source.h"
#include "minigames/writing/db_access.h"
#include "toolkit/animator/animator_mini.h"

namespace pomari::minigames::CCWrite {

/// The little story beside the canvas. It moves on with every accepted stroke, and its end ends the writing step.
class OtherSetting : public SceneScript {
public:
    enum class AnimType { EatFoodAndChangeColor, EatChip, BeatBalloon, FlyMachine, Drink, Robot, Bath };
    friend constexpr auto EnumNames(AnimType) {
        return std::array{"EatFoodAndChangeColor", "EatChip", "BeatBalloon", "FlyMachine", "Drink", "Robot", "Bath"};
    }

    static void Describe(Type<OtherSetting>& type);

    /// `step` is the stroke that was accepted, from 0.
    void PlayAnim(int step);

    Handle<AudioSource> player1;  ///< For voices.
    Handle<AudioSource> player2;  ///< For effects.

private:
    void OnStart() override;

    void AddListeners();
    void AddBuildingListeners();
    void EffectOn(const std::string& state, int effect, bool isAtEnd = false);
    void CompleteAfter(const std::string& state);
    void PlayEffect(int effect) { player2->PlayClip(clipCache->GetAudioClip(effect)); }
    void EnterNumbered(int state) { animator->ChangeState(std::to_string(state)); }
    void EatFood(int step, bool isLast);
    void Wash();
    Armature& Companion() const;
    Routine Fly();
    void CompleteWrite();

    Handle<AudioClipCache> clipCache;
    AnimType animType = AnimType::EatFoodAndChangeColor;
    std::vector<Handle<toolkit::AnimatorMini>> animators;
    Handle<toolkit::AnimatorMini> animator;
    Handle<DBAccess> DB;
    bool isComplete = false;
};

}  // namespace pomari::minigames::CCWrite
