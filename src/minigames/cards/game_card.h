#pragma once

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"
#include "minigames/cards/turn_plan.h"

namespace pomari::minigames {

/// The five-card listening game: a voice names a character, and the child taps its card. The scene's scripts start
/// each turn, and hear of it through the hooks.
class GameCard : public SceneScript {
public:
    /// A hook gets the turn counter.
    using Hook = Callback<void(int)>;

    static void Describe(Type<GameCard>& type);
    /// Empty when the file cannot be read.
    static std::string LoadFile(const std::string& filePath);

    /// Starts the next turn, if there is one. With `isIips` it begins with the voice `tipstr`, as the first always
    /// does.
    void ShowKp(int wrong, bool isIips, const std::string& tipstr);
    void ShowKp(int wrong);
    /// Ends the turn unanswered. `isSkip` also passes over the rest of its group.
    void DownKp(bool isSkip);

    /// After this many wrong taps the game waits for the scripts. 0 is no limit.
    int wrongNum = 0;
    bool isClick = true;

    /// The right card has finished its show, and the counter has moved on.
    Hook ActionChooseTrue;
    Hook ActionChooseTrueAfterClicking;
    Hook ActionChooseFalse;
    /// A second after `DownKp`.
    Hook ActionFalseDown;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine ShowGameCard();
    void CreateCard(int slot, const std::string& dataName);
    Routine CreateTips();
    Handle<Armature> Build(const std::string& armature, const std::string& dataName, const std::string& name,
                           int order);
    void HideTips();
    void GiveUp();

    void BeginTurn(int wrong, bool withTips, const std::string& tipsName, bool withHand);
    Routine KpChange(bool withHand);
    Routine IsKpChange();
    Routine Ask();
    Routine LoadLocalAudio();
    Routine PlayAudioEffect(Handle<AudioSource> source, std::string name);
    Seconds PlayAudioEffectResources(Handle<AudioSource> source, const std::string& name);

    void ChooseRight();
    void ChooseWrong();
    Routine AskAgain();
    void KpDbAnimationEventHandler(const std::string& type, const ArmatureEvent& event);
    /// Turns taps off, and drops whatever was to turn them on again.
    void StopAsking();
    void KpDowned() { ActionFalseDown(kpCount); }
    void MoveRow(float height);
    void SetCount(int count);

    const TurnPlan::Turn& Turn() const { return plan.turns.at(kpCount); }
    bool HasTurn() const { return kpCount >= 0 && kpCount < plan.Total(); }
    bool IsWordTurn() const { return kpCount >= plan.FirstWordTurn(); }
    bool NeedsHand() const;
    /// The name of one of a slot's animations in this turn.
    std::string AnimationOf(int slot, int offset) const;

    Handle<AudioSource> audioPlayer;
    Handle<AudioSource> TipsPlayer;
    Handle<AudioSource> soundPlayer;
    Handle<SceneObject> cardHolder;
    Handle<SceneObject> tipsObj;
    std::vector<Handle<Armature>> kpDbs;
    TurnPlan plan;
    int kpCount = 0;

    /// The slots that were tapped wrongly in this turn.
    std::set<int> hasNums;
    /// The slot tapped last. Slots count from 1.
    int clooseTag = 1;
    int wrongConnt = 0;
    /// Taps are looked at, and judged.
    bool isStart = false;
    bool isKp = true;
    bool isTips = false;
    /// A right card has been tapped since the scene started.
    bool isClicked = false;
    std::string tipstring;
    /// What leads up to the child's next tap.
    RoutineHandle asking;
};

}  // namespace pomari::minigames
