/*
 * Shows how far the child has come in a lesson and holds the prompt panels of the card game.
 * SetStatus is the entry: by the step it is given, it sets the arrows, the three step pictures and
 * the row of numbered cards. The cards are painted by comparing their numbers with
 * ChineseSceneHelper::ChineseIndex, so that index must be right before a status is set. The spell
 * and word panels take turns, as showing one hides the other.
 */
#include "lessons/chinese/level_banner.h"

#include "engine/core/format.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "lessons/chinese/chinese_service.h"
#include "lessons/chinese/level_book.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "lessons/level_scene_helper.h"
#include "loading/loading_ctrl.h"
#include "shell/user_default_key.h"

namespace pomari::lessons {
namespace {

using enum LevelBannerStatus;
using loading::LoadingCtrl;

const Registration<LevelBanner, PauseStrip> kRegistration("LevelBanner");

// Takes channels from 0 to 255 and scales them to 0 to 1, so 129 becomes about 0.51. The colour is
// opaque.
constexpr Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
constexpr Color kCurrentInk = Rgb(254, 251, 0);
constexpr Color kPractiseInk = Rgb(129, 129, 129);
constexpr Color kLaterInk = Rgb(198, 91, 7);
constexpr Vec3 kBookPlace{0, -1, 0};

}  // namespace

void LevelBanner::Describe(Type<LevelBanner>& type) {
    type.Field("btnPause", &LevelBanner::btnPause)
        .Field("statusLesson", &LevelBanner::statusLesson)
        .Field("imgLesson", &LevelBanner::imgLesson)
        .Field("imgWrite", &LevelBanner::imgWrite)
        .Field("imgPractise", &LevelBanner::imgPractise)
        .Field("sLessonOn", &LevelBanner::sLessonOn)
        .Field("sLessonOff", &LevelBanner::sLessonOff)
        .Field("sWriteOn", &LevelBanner::sWriteOn)
        .Field("sWriteOff", &LevelBanner::sWriteOff)
        .Field("sPractiseOn", &LevelBanner::sPractiseOn)
        .Field("sPractiseOff", &LevelBanner::sPractiseOff)
        .Field("levelSpell", &LevelBanner::levelSpell)
        .Field("levelWord", &LevelBanner::levelWord)
        .Field("spriteLessonCard", &LevelBanner::spriteLessonCard)
        .Field("spriteInactiveCard", &LevelBanner::spriteInactiveCard)
        .Field("spriteActiveCard", &LevelBanner::spriteActiveCard);
}

// Read once, so a later change of the preference doesn't reach a banner that has already started.
void LevelBanner::OnStart() { passTeaching = Preferences::GetInt(shell::UserDefaultKey::PassTeaching); }

// A case changes just what it names, and the rest stays as the status before left it. Write and
// Practise, for example, don't touch the previous arrow or the texts of the cards.
void LevelBanner::SetStatus(LevelBannerStatus status) {
    btnPause->SetActive(true);
    switch (status) {
        case Open:
            statusLesson->SetActive(false);
            SetArrows(false, true);
            WriteCards();
            break;
        case Lesson:
            SetPreviousArrow(true);
            // 0 and 2 switch the next arrow on and 1 switches it off. A value outside 0 to 2
            // leaves the arrow as it was.
            if (passTeaching >= 0 && passTeaching <= 2) SetNextArrow(passTeaching != 1);
            WriteCards();
            ShowStep(status);
            break;
        case Write:
        case Practise:
            SetNextArrow(true);
            ShowStep(status);
            break;
        // ShowStep paints a card as done when the index has moved past it. The index never moves
        // past the last card, so that one is painted here.
        case CompleteLesson: SetCardLook(ChineseService::kCharacterCount, spriteActiveCard, kBlack); break;
        case Game:
            statusLesson->SetActive(false);
            SetNextArrow(false);
            break;
    }
}

// With ChineseIndex at 3, cards 1 and 2 look done, 4 and 5 look like later ones, and card 3 stands
// out. While practising, card 3 takes the inactive background and grey ink instead.
void LevelBanner::ShowStep(LevelBannerStatus status) {
    statusLesson->SetActive(true);
    imgLesson->sprite = status == Lesson ? sLessonOn : sLessonOff;
    imgWrite->sprite = status == Write ? sWriteOn : sWriteOff;
    imgPractise->sprite = status == Practise ? sPractiseOn : sPractiseOff;
    for (int number = 1; number <= ChineseService::kCharacterCount; ++number) {
        if (number < ChineseSceneHelper::ChineseIndex) {
            SetCardLook(number, spriteActiveCard, kBlack);
        } else if (number > ChineseSceneHelper::ChineseIndex) {
            SetCardLook(number, spriteLessonCard, kLaterInk);
        } else if (status == Practise) {
            SetCardLook(number, spriteInactiveCard, kPractiseInk);
        } else {
            SetCardLook(number, spriteLessonCard, kCurrentInk);
        }
    }
}

// The wordId doubles as the card's number, so a lessonCard child with that number must exist for
// each character in the list. Just the current card gets its ink here; the others keep theirs
// until ShowStep paints them.
void LevelBanner::WriteCards() {
    for (const ChineseInfo& character : ChineseService::GetChineseByLevelId(ChineseSceneHelper::LevelId)) {
        Text& text = *Card(character.wordId)->Child("Text")->Get<Text>();
        text.text = character.word;
        if (character.wordId == ChineseSceneHelper::ChineseIndex) text.color = kCurrentInk;
    }
}

void LevelBanner::SetCardLook(int number, const std::shared_ptr<Sprite>& background, Color ink) {
    Card(number)->Get<Image>()->sprite = background;
    Card(number)->Child("Text")->Get<Text>()->color = ink;
}

// Looks the card up by name at each call. Numbers start at 1, as in "lessonCard1".
Handle<SceneObject> LevelBanner::Card(int number) const { return statusLesson->Child(Format("lessonCard{}", number)); }

void LevelBanner::ShowBook(Action actionComplete) {
    const auto book = Instantiate("Prefabs/MagicBook");
    book->SetPosition(kBookPlace);
    // The action is handed over right after the book is made, long before its closing animation
    // can ask for it.
    book->Get<LevelBook>()->ActionComplete = std::move(actionComplete);
}

void LevelBanner::ShowSpell(const std::string& picName) {
    // The panel is switched on first, because enabling it resets its sound state and starts its
    // idle count. ShowSpell then begins the new prompt on a panel that can run routines.
    levelSpell->Owner().SetActive(true);
    HideWord();
    levelSpell->ShowSpell(picName);
}

void LevelBanner::ShowWord(const std::string& firstWord, const std::string& secondWord, int studyIndex) {
    HideSpell();
    levelWord->Owner().SetActive(true);
    levelWord->ShowWord(firstWord, secondWord, studyIndex);
}

void LevelBanner::ClickPause() {
    if (!LevelSceneHelper::ForbidPauseScene && !LoadingCtrl::getInstance().IsLoading) PauseStrip::ClickPause();
}

// Unlike the pause, the way back stays open while ForbidPauseScene is set; just a running load
// holds it up.
void LevelBanner::ClickReturn() {
    if (!LoadingCtrl::getInstance().IsLoading) PauseStrip::ClickReturn();
}

}  // namespace pomari::lessons
