/*
 * Plays the book show as a chain of animations, in which the end of one starts the next. When the
 * book lies open, two routines run side by side: LoadCards builds the cards, while FlyCards speaks
 * the tip, lights the circle and sends the cards off. A card that reaches the light makes it
 * flare, shrinks and is counted. The last count puts the light out, which closes the book, runs
 * ActionComplete and destroys the object. A card that isn't there counts as arrived, so the show
 * also ends when the skeleton can't be loaded.
 */
#include "lessons/chinese/level_book.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "lessons/chinese/chinese_service.h"
#include "lessons/chinese/lesson_files.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "loading/caches/zuv_factory.h"
#include "packages/recommend_res_service.h"
#include "toolkit/audio_helper.h"
#include "toolkit/tween_util.h"

namespace pomari::lessons {
namespace {

using toolkit::TweenUtil;

const Registration<LevelBook, SceneScript> kRegistration("LevelBook");

constexpr const char* kBookArrives = "1";
constexpr const char* kBookOpens = "2";
constexpr const char* kBookLiesOpen = "3";
constexpr const char* kLightComesOn = "4";
constexpr const char* kLightShines = "5";
constexpr const char* kLightFlares = "6";
constexpr const char* kLightGoesOut = "7";
constexpr const char* kBookCloses = "8";
/// Card n arrives, turns over and rests in the animations 3n - 2, 3n - 1 and 3n.
constexpr int kAnimationsPerCard = 3;

// Card numbers in the order they take off: the outer pair, the inner pair, and the middle card
// last.
constexpr std::array kFlyOrder{1, 5, 2, 4, 3};
// Indexed by card number less one, not by the order of flight: card 1 turns to 43.5, card 3 stays
// upright and card 5 turns to -43.5.
constexpr std::array flyRotateList{43.5f, 23.4f, 0.0f, -23.4f, -43.5f};
// In the order 1, 5, 2, 4, 3 this gives a sound to the first, third and fifth arrival.
constexpr int kLastCardWithSound = 3;
constexpr Vec3 kFirstCardPlace{-2.7f, 1.6f, 0};
constexpr Vec3 kCardSpacing{1.35f, 0, 0};
constexpr Vec3 kLightPlace{0, -0.05f, 0};
constexpr int kCardOrder = 4001;
constexpr float kFlownScale = 0.7f;
constexpr float kPauseAfterDub = 0.2f;
constexpr float kLightSeconds = 0.5f;
constexpr float kFlyInterval = 0.3f;
constexpr float kFlySeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;

constexpr std::string_view kFlown = "FlyCard";
constexpr const char* kShrunk = "ScaleCard";

std::string CardName(int number) { return Format("LevelBookCard{}", number); }

void Play(Handle<AudioSource> source, const std::string& name) {
    // The driver's previous and next switch the banner's sources off.
    source->SetEnabled(true);
    toolkit::AudioHelper::PlayAudio(source, "Level/" + name);
}

}  // namespace

void LevelBook::Describe(Type<LevelBook>& type) {
    type.Field("armatureBook", &LevelBook::armatureBook)
        .Field("armatureCircle", &LevelBook::armatureCircle)
        .Field("haveCardCache", &LevelBook::haveCardCache)
        .Method("OnTweenComplete", &LevelBook::OnTweenComplete);
}

// Both sources are found by object name and used at once, so those objects must exist before the
// book is created.
void LevelBook::OnCreate() {
    audioDub = SceneObject::Find("AudioBannerDub")->Get<AudioSource>();
    audioEffect = SceneObject::Find("AudioBanner")->Get<AudioSource>();
}

void LevelBook::OnStart() {
    // The handlers are added before the first animation starts, since its end is what moves the
    // show on.
    armatureBook->complete.Add({this, &LevelBook::BookHandler});
    armatureCircle->complete.Add({this, &LevelBook::CircleHandler});
    armatureBook->Play(kBookArrives);
    Play(audioEffect, "levelbook_1");
}

// The end of animation 3 has no branch, so the book lies open until CloseBook is called.
void LevelBook::BookHandler(const std::string& /*type*/, const ArmatureEvent& event) {
    if (event.animation == kBookArrives) {
        armatureBook->Play(kBookOpens);
        Play(audioEffect, "levelbook_2");
    } else if (event.animation == kBookOpens) {
        armatureBook->Play(kBookLiesOpen);
        StartRoutine(LoadCards());
        StartRoutine(FlyCards());
    } else if (event.animation == kBookCloses) {
        // The action runs while the book still exists; destroying it comes last.
        ActionComplete();
        Owner().Destroy();
    }
}

// The light returns to its steady shine after coming on and after a flare. Going out is the one
// end that leads on to the book.
void LevelBook::CircleHandler(const std::string& /*type*/, const ArmatureEvent& event) {
    if (event.animation == kLightComesOn || event.animation == kLightFlares) {
        armatureCircle->Play(kLightShines);
    } else if (event.animation == kLightGoesOut) {
        CloseBook();
    }
}

// Card 2 starts with animation 4. Its remainder is 1, so 5 follows with the turning sound; 5
// leaves 2, so 6 follows silently; 6 leaves 0 and the card rests. A name that is no number counts
// as 0 and also stops here.
void LevelBook::CardHandler(const std::string& /*type*/, const ArmatureEvent& event) {
    const int animation = ParseInt(event.animation).value_or(0);
    if (animation % kAnimationsPerCard == 0) return;
    event.armature->Play(std::to_string(animation + 1));
    if (animation % kAnimationsPerCard == 1) Play(audioEffect, "levelbook_turncard");
}

void LevelBook::CloseBook() { armatureBook->Play(kBookCloses); }

Routine LevelBook::LoadCards() {
    const int levelId = ChineseSceneHelper::LevelId;
    const std::string dataName = Format("LevelBookCard_{}", levelId);
    const std::string folder = packages::RecommendResService::getInstance().GetCommonPath(levelId) + "level_book/";
    // With haveCardCache set nothing is read, so the factory must already hold the skeleton under
    // this data name.
    if (!haveCardCache && !co_await lesson_files::LoadSkeleton(folder, dataName)) co_return;

    for (int index = 0; index < ChineseService::kCharacterCount; ++index) {
        const auto card = loading::ZuvFactory::zuvFactory.Build("kapai", dataName);
        if (!card) co_return;
        card->sortingOrder = kCardOrder + ChineseSceneHelper::ChineseIndex;
        // FlyCard finds the card by this name among the book's children, so both the name and the
        // parent are needed.
        card->Owner().name = CardName(index + 1);
        // The row is centred: index 0 stands at x = -2.7 and index 4 at -2.7 + 4 * 1.35 = 2.7.
        card->Owner().SetPosition(kFirstCardPlace + kCardSpacing * static_cast<float>(index));
        card->Owner().SetParentInPlace(Owner());
        card->complete.Add({this, &LevelBook::CardHandler});
        card->Play(std::to_string(index * kAnimationsPerCard + 1));
    }
}

Routine LevelBook::FlyCards() {
    Play(audioDub, "levelcard_tips_book");
    // Without a clip just the short pause remains.
    co_await Seconds((audioDub->clip ? audioDub->clip->Length() : 0) + kPauseAfterDub);
    armatureCircle->Owner().SetActive(true);
    armatureCircle->Play(kLightComesOn);
    Play(audioEffect, "levelbook_light");
    co_await Seconds(kLightSeconds);
    for (const int number : kFlyOrder) {
        FlyCard(number);
        // A flight takes 0.5 seconds and the next card leaves after 0.3, so two cards can be in
        // the air together.
        co_await Seconds(kFlyInterval);
    }
}

// Of the three tweens just the move carries a name, so OnTweenComplete acts once for a flight. A
// missing card is counted at once, as otherwise the count would fall short and the book would stay
// open.
void LevelBook::FlyCard(int number) {
    const auto card = Child(CardName(number));
    if (!card) return CountArrival();
    TweenUtil::RotateTo(card, Owner(), {0, 0, flyRotateList[number - 1]}, kFlySeconds);
    TweenUtil::ScaleTo(card, Owner(), Vec3(kFlownScale), kFlySeconds);
    TweenUtil::MoveTo(card, Owner(), kLightPlace, kFlySeconds, 0, Format("{}{}", kFlown, number));
}

void LevelBook::OnTweenComplete(const std::string& param) {
    if (param == kShrunk) return CountArrival();
    if (!param.starts_with(kFlown)) return;
    // "FlyCard4" gives 4. The number is required here, and FlyCard puts it there.
    const int number = ParseInt(param.substr(kFlown.size())).value();
    armatureCircle->Play(kLightFlares);
    TweenUtil::ScaleTo(Child(CardName(number)), Owner(), Vec3(0), kShrinkSeconds, 0, kShrunk);
    if (number <= kLastCardWithSound) Play(audioEffect, "levelbook_card");
}

// Reached from a finished shrink or from a missing card, once for each number in kFlyOrder.
void LevelBook::CountArrival() {
    if (++scaleCardNum == ChineseService::kCharacterCount) armatureCircle->Play(kLightGoesOut);
}

}  // namespace pomari::lessons
