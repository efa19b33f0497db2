/*
 * Runs the game as a chain of routines and events. Startup reads the turn plan and builds the
 * cards. BeginTurn starts the routine `asking`, which deals the faces, raises the row, plays the
 * prompt and sets isStart and isKp, so that OnFrame judges taps. A right tap stops `asking`, and
 * the card's animation events then move the counter on; a wrong one replaces it with a new prompt,
 * or leaves the next step to the scripts. kpCount indexes the plan, so Turn() may be used only
 * while HasTurn() holds.
 */
#include "minigames/cards/game_card.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/queries.h"
#include "engine/storage/files.h"
#include "lessons/chinese/lesson_files.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "loading/caches/zuv_factory.h"
#include "loading/items/base_load_ctrl.h"
#include "loading/loading_ctrl.h"
#include "packages/path_helper.h"
#include "shell/game_manager.h"
#include "toolkit/audio_helper.h"
#include "toolkit/touch_util.h"
#include "toolkit/tween_util.h"

namespace pomari::minigames {
namespace {

namespace lesson_files = lessons::lesson_files;
using Driver = lessons::ChineseSceneHelper;

const Registration<GameCard, SceneScript> kRegistration("GameCard");

constexpr std::array<Vec3, TurnPlan::kCards> KpPoints{
    {{-3.4f, 0, -1}, {-1.7f, 0, -1}, {0, 0, -1}, {1.7f, 0, -1}, {3.4f, 0, -1}}};
constexpr float kLowered = -5;
constexpr float kRaised = -2.5f;
constexpr float kRowSeconds = 0.35f;
constexpr Vec2 kCardSize{1.2f, 1.55f};
constexpr Vec2 kHandOffset{0.68f, -0.6f};
constexpr int kCardOrder = 4000;
constexpr int kHandOrder = 5000;
constexpr float kBeat = 1;
constexpr int kWrongSounds = 3;

// The animations of face f are 5f plus one of these.
constexpr int kAnimationsPerFace = 5;
// Face 3, for example, is dealt with animation 11, settles with 12, cheers with 13 and refuses
// with 14.
constexpr int kDeal = -4;
constexpr int kSettle = -3;
constexpr int kCheer = -2;
constexpr int kRefuse = -1;

std::string VoicePath(const std::string& name) {
    return packages::PathHelper::Inside(Driver::GetGameCommonPath() + "Audio/", name + ".mp3");
}

}  // namespace

void GameCard::Describe(Type<GameCard>& type) {
    using Plain = void (GameCard::*)(int);
    using WithTips = void (GameCard::*)(int, bool, const std::string&);
    // ShowKp is overloaded, and the casts below pick the overload that each registration means.
    type.Field("wrongNum", &GameCard::wrongNum)
        .Field("isClick", &GameCard::isClick)
        .Field("ActionChooseTrue", &GameCard::ActionChooseTrue)
        .Field("ActionChooseTrueAfterClicking", &GameCard::ActionChooseTrueAfterClicking)
        .Field("ActionChooseFalse", &GameCard::ActionChooseFalse)
        .Field("ActionFalseDown", &GameCard::ActionFalseDown)
        .Method("ShowKp", static_cast<Plain>(&GameCard::ShowKp), {"wrong"})
        .Method("ShowKp", static_cast<WithTips>(&GameCard::ShowKp), {"wrong", "isIips", "tipstr"})
        .Method("DownKp", &GameCard::DownKp, {"isSkip"})
        .Function("LoadFile", &LoadFile, {"filePath"});
}

std::string GameCard::LoadFile(const std::string& filePath) {
    log::Info("LoadFile ->{}\n{}", filePath, packages::PathHelper::AddFileProtocol(filePath));
    return files::Read(filePath).value_or("");
}

// Before any script starts, since one may ask for the first turn as it does.
void GameCard::OnCreate() {
    const std::string text = LoadFile(Driver::GetGameCommonPath() + "GameCard.txt");
    if (!text.empty()) log::Info("text->{}", text);
    // A text that does not parse gives an empty plan. HasTurn() then stays false, and ShowGameCard
    // gives up before a missing turn can be looked up.
    plan = TurnPlan::Parse(text).value_or(TurnPlan());
    // The driver keeps the counter too, and SetCount writes both, so the game starts from the turn
    // that is stored there.
    kpCount = Driver::KpCount;

    cardHolder = SceneObject::Create("kp");
    cardHolder->SetPosition({0, kLowered, 0});
    audioPlayer = cardHolder->Add<AudioSource>();
    TipsPlayer = cardHolder->Add<AudioSource>();
    soundPlayer = cardHolder->Add<AudioSource>();
}

void GameCard::OnStart() { StartRoutine(ShowGameCard()); }

Routine GameCard::ShowGameCard() {
    const std::string dataName = Format("KpCard_{}", Driver::LevelId);
    // An empty plan skips the loading altogether. That and a failed load both leave kpDbs empty,
    // which is the one thing tested below.
    if (plan.Total() > 0 && co_await lesson_files::LoadSkeleton(Driver::GetGameCommonPath() + "GameCard/", dataName)) {
        for (int slot = 1; slot <= TurnPlan::kCards; ++slot) CreateCard(slot, dataName);
    }
    if (kpDbs.empty()) GiveUp();
}

void GameCard::CreateCard(int slot, const std::string& dataName) {
    const auto card = Build("kapai", dataName, Format("KpCard{}", slot), kCardOrder + slot);
    if (!card) return;
    card->Play("1");
    card->Owner().SetLocalPosition(KpPoints[slot - 1]);
    card->complete.Add({this, &GameCard::KpDbAnimationEventHandler});
    card->Owner().Add<BoxCollider2D>().size = kCardSize;
    // KpChange, OnFrame and the choosing methods look for slot s at index s - 1, so cards have to
    // be added in the order of their slots.
    kpDbs.push_back(card);
}

Routine GameCard::CreateTips() {
    const auto& faces = Turn().faces;
    // Finds the slot that shows the target. With target 2 and the faces 4, 1, 3, 5, 2, face 3 is
    // at index 2, so the hand goes to KpPoints[2] plus the offset, which is (0.68, -0.6).
    const Vec2 card = KpPoints[std::ranges::find(faces, Turn().target + 1) - faces.begin()];
    const bool isLoaded = co_await lesson_files::LoadSkeleton(Driver::GetGameCommonPath() + "tips/", "Tips_");
    const auto hand = isLoaded ? Build("drt", "Tips_", "Tips", kHandOrder) : nullptr;
    if (!hand) co_return;
    hand->Play("2");
    tipsObj = hand->Owner();
    tipsObj->SetLocalPosition({card + kHandOffset, 0});
}

Handle<Armature> GameCard::Build(const std::string& armature, const std::string& dataName, const std::string& name,
                                 int order) {
    const auto built = loading::ZuvFactory::zuvFactory.Build(armature, dataName);
    if (!built) return nullptr;
    built->sortingOrder = order;
    built->Owner().name = name;
    // The callers set local positions after this, so cards and hand are placed relative to the
    // holder and move with the row.
    built->Owner().SetParent(cardHolder);
    return built;
}

void GameCard::HideTips() {
    if (tipsObj) tipsObj->SetActive(false);
}

// tipsObj stays set when HideTips turns the hand off, so a hand that has been built is not given
// again.
bool GameCard::NeedsHand() const { return kpCount == 0 && Driver::LevelId == 1 && !tipsObj; }

void GameCard::GiveUp() {
    log::Error("The card game's turn plan or cards are missing or damaged");
    shell::GameManager::Instance()->ShowMsg(loading::BaseLoadCtrl::kSceneFailed,
                                            [] { loading::LoadingCtrl::getInstance().GoBack(); });
}

void GameCard::ShowKp(int wrong, bool isIips, const std::string& tipstr) { BeginTurn(wrong, isIips, tipstr, true); }

void GameCard::ShowKp(int wrong) {
    log::Info("wrongNum-> {}", wrong);
    BeginTurn(wrong, false, "tips", false);
}

void GameCard::BeginTurn(int wrong, bool withTips, const std::string& tipsName, bool withHand) {
    // With no turn left the call changes nothing. The routine started below relies on this, since
    // it uses Turn() without a check of its own.
    if (!HasTurn()) return;
    tipstring = tipsName;
    isTips = withTips;
    wrongNum = wrong;
    // The former routine has to end before its handle is overwritten; otherwise it would run on
    // and could turn taps on in the middle of the new deal.
    StopAsking();
    asking = StartRoutine(KpChange(withHand));
}

Routine GameCard::KpChange(bool withHand) {
    if (withHand && NeedsHand()) co_await CreateTips();
    // A script may ask for a turn while ShowGameCard is still loading, so after the beat the
    // routine also waits for the cards.
    co_await Seconds(kBeat);
    while (kpDbs.empty()) co_await NextFrame();

    hasNums.clear();
    for (int slot = 1; slot <= TurnPlan::kCards; ++slot) kpDbs[slot - 1]->Play(AnimationOf(slot, kDeal), 1);
    MoveRow(kRaised);
    const int target = Turn().target;
    if (IsWordTurn()) {
        // Each target has two numbers in a row: target 2 shows "5" and "6". With the places
        // 1,2,1,2,1 its own place is the third, 1.
        Driver::ShowWord(std::to_string(2 * target + 1), std::to_string(2 * target + 2), plan.ciList[target]);
    } else {
        Driver::ShowSpell(std::to_string(target + 1));
    }
    co_await IsKpChange();
}

Routine GameCard::IsKpChange() {
    HideTips();
    co_await Seconds(kBeat);
    // The opening is the tip in the first turn or on request, "level_word" in the first word turn
    // (turn 5 of 10), and nothing otherwise. Taps are judged from the start of an opening, so a
    // child who knows the answer need not wait.
    if (isTips || kpCount == 0) {
        isKp = isStart = true;
        co_await PlayAudioEffect(TipsPlayer, tipstring);
        // A child who has found the first card already hears only the tips, and gets no hand.
        if (!isTips && isClicked) co_return;
    } else if (kpCount == plan.FirstWordTurn()) {
        isKp = isStart = true;
        co_await PlayAudioEffectResources(audioPlayer, "level_word");
    }
    co_await Ask();
}

Routine GameCard::Ask() {
    co_await LoadLocalAudio();
    // Taps are judged again only after the prompt has been heard. After a wrong tap this is what
    // lifts the block that ChooseWrong sets.
    isKp = isStart = true;
    // A wrong tap cuts the prompt short, so its replay gives the hand only where the prompt would have.
    if (!isTips && !isClicked && NeedsHand()) co_await CreateTips();
}

Routine GameCard::LoadLocalAudio() {
    // Target 2 is read from "3" in a spelling turn and from "word_3" in a word turn.
    const std::string name = std::to_string(Turn().target + 1);
    const auto clip = co_await lesson_files::ReadSound(VoicePath(IsWordTurn() ? "word_" + name : name));
    // A prompt that cannot be read takes no time, and Ask goes on to turn taps on.
    if (!clip) co_return;
    // Timed here, since a panel that is hidden, or missing with its banner, never reports the end.
    if (name == tipstring) {
        // A prompt with the same name as the tip uses the tip's player, so OnFrame silences it as
        // soon as a card is tapped.
        Driver::PlayClip(TipsPlayer, clip, nullptr);
    } else {
        (IsWordTurn() ? Driver::PlayWordClip : Driver::PlaySpellClip)(audioPlayer, clip, nullptr);
    }
    co_await Seconds(clip->Length());
}

Routine GameCard::PlayAudioEffect(Handle<AudioSource> source, std::string name) {
    const auto clip = co_await lesson_files::ReadSound(VoicePath(name));
    if (!clip) co_return;
    source->PlayClip(clip);
    co_await Seconds(clip->Length());
}

// Starts the sound at once and returns its length for the caller to wait for. ChooseRight ignores
// the result and goes straight on. A source without a clip gives no wait.
Seconds GameCard::PlayAudioEffectResources(Handle<AudioSource> source, const std::string& name) {
    log::Info("audioPath~~>>{}", name);
    toolkit::AudioHelper::PlayAudio(source, "GameCard/" + name);
    return Seconds(source->clip ? source->clip->Length() : 0);
}

void GameCard::OnFrame() {
    if (!isStart || !isClick || !pointer::WasPressed()) return;
    const auto hit = physics::ObjectAt(toolkit::TouchUtil::GetCurrentPlatformClickPosition());
    const auto card = std::ranges::find(kpDbs, hit, &Armature::OwnerHandle);
    if (card == kpDbs.end()) return;
    // From here on the tap is known to be on a card. The tip voice stops even if the tap is not
    // judged below, because a wrong prompt is still playing or the card was refused before.
    clooseTag = static_cast<int>(card - kpDbs.begin()) + 1;
    TipsPlayer->Stop();
    if (hasNums.contains(clooseTag) || !isKp) return;
    Turn().faces[clooseTag - 1] == Turn().target + 1 ? ChooseRight() : ChooseWrong();
}

void GameCard::ChooseRight() {
    wrongConnt = 0;
    IsWordTurn() ? Driver::AnswerRightWord() : Driver::AnswerRightSpell();
    // With isStart off, OnFrame no longer changes clooseTag, which KpDbAnimationEventHandler needs
    // to recognise this card's cheer and settling.
    StopAsking();
    HideTips();
    kpDbs[clooseTag - 1]->Play(AnimationOf(clooseTag, kCheer), 1);
    PlayAudioEffectResources(soundPlayer, "kapai");
    ActionChooseTrueAfterClicking(kpCount);
    isClicked = true;
}

void GameCard::ChooseWrong() {
    ++wrongConnt;
    // Stops the routine only, and leaves isStart set, unlike StopAsking. If the old prompt ran on,
    // its end would set isKp again too early.
    asking.Stop();
    // With a limit of 3, the first two wrong taps bring a new prompt, and the third brings none,
    // so isKp stays off until another turn sets it. A limit of 0 prompts every time.
    if (wrongNum == 0 || wrongConnt < wrongNum) asking = StartRoutine(AskAgain());
    hasNums.insert(clooseTag);
    kpDbs[clooseTag - 1]->Play(AnimationOf(clooseTag, kRefuse), 1);
    isKp = false;
    // Read first, since the hook may skip to another turn.
    const int target = Turn().target;
    ActionChooseFalse(kpCount);
    Driver::SetWrong(target);
}

Routine GameCard::AskAgain() {
    co_await PlayAudioEffectResources(audioPlayer, Format("wrong{}", random::Between(1, kWrongSounds)));
    co_await Ask();
}

void GameCard::KpDbAnimationEventHandler(const std::string& /*type*/, const ArmatureEvent& event) {
    // AnimationOf looks up the current turn, which throws once the counter is past the last one,
    // and animations can still end then.
    if (!HasTurn()) return;
    // The faces of a turn all differ, so the animation's name is enough to tell the right card.
    // The end of a deal or a refusal matches neither branch.
    if (event.animation == AnimationOf(clooseTag, kCheer)) {
        event.armature->Play(AnimationOf(clooseTag, kSettle), 1);
    } else if (event.animation == AnimationOf(clooseTag, kSettle)) {
        if (Turn().hidesPanels) {
            Driver::HideSpell();
            Driver::HideWord();
        }
        // Comes after the panels, because Turn() means the next turn from here on, or none after
        // the last. The hook gets the new count: 5 when turn 4 has been answered.
        SetCount(kpCount + 1);
        MoveRow(kLowered);
        ActionChooseTrue(kpCount);
    }
}

void GameCard::DownKp(bool isSkip) {
    StopAsking();
    wrongConnt = 0;
    MoveRow(kLowered);
    After(kBeat, {this, &GameCard::KpDowned});
    HideTips();
    // In a plan of "5-0,5-1", skipping from turn 2 sets the counter to 5. KpDowned reads the
    // counter only after the beat, so its hook gets the new value. Without a skip the same turn
    // comes again.
    if (isSkip && HasTurn()) SetCount(Turn().groupEnd);
}

void GameCard::StopAsking() {
    asking.Stop();
    isStart = false;
}

void GameCard::MoveRow(float height) { toolkit::TweenUtil::MoveTo(cardHolder, Owner(), {0, height, 0}, kRowSeconds); }

void GameCard::SetCount(int count) { Driver::KpCount = kpCount = count; }

std::string GameCard::AnimationOf(int slot, int offset) const {
    return std::to_string(Turn().faces[slot - 1] * kAnimationsPerFace + offset);
}

}  // namespace pomari::minigames
