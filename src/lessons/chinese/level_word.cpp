/*
 * Shows the pictures of two characters and hides one of them under a question mark until the
 * answer is right. ShowWord stores which one is asked for, and both the tip's place and the cover
 * follow from that. The first-time tip hangs under the panel by name, so AnswerRight can find and
 * remove it.
 */
#include "lessons/chinese/level_word.h"

#include "engine/scene/template.h"
#include "engine/storage/preferences.h"

namespace pomari::lessons {
namespace {

const Registration<LevelWord, PromptPanel> kRegistration("LevelWord");
const Registration<LevelWordTips, SceneScript> kTipsRegistration("LevelWordTips");

constexpr const char* kHasSeenTip = "UserDefaultKey_ShowWordTips";
constexpr const char* kTipName = "LevelWordTips";
constexpr int kSecond = 2;
constexpr Vec3 kTipOnFirst{-52, 2.4f, 0};
constexpr Vec3 kTipOnSecond{45.8f, 2.4f, 0};

}  // namespace

void LevelWord::Describe(Type<LevelWord>& type) {
    type.Field("firstWord", &LevelWord::firstWord)
        .Field("secondWord", &LevelWord::secondWord)
        .Field("firstQuestion", &LevelWord::firstQuestion)
        .Field("secondQuestion", &LevelWord::secondQuestion)
        .Field("imgFirstWord", &LevelWord::imgFirstWord)
        .Field("imgSecondWord", &LevelWord::imgSecondWord);
}

void LevelWord::ShowWord(const std::string& firstPic, const std::string& secondPic, int study) {
    // Stored first, because ShowFirstTimeTip and Cover read it.
    studyIndex = study;
    if (Preferences::GetInt(kHasSeenTip) == 0) ShowFirstTimeTip();
    BeginPrompt();
    ShowPicture(imgFirstWord, "level_word/", firstPic);
    ShowPicture(imgSecondWord, "level_word/", secondPic);
    Cover(true);
}

void LevelWord::AnswerRight() {
    isStop = true;
    if (const auto tip = Child(kTipName)) tip->Destroy();
    Cover(false);
}

void LevelWord::ShowFirstTimeTip() {
    const auto tip = Instantiate("Prefabs/LevelWordTips", Owner(), kTipName);
    tip->SetLocalScale(Vec3(kPixelsPerUnit));
    tip->SetSiblingIndex(1);
    tip->SetLocalPosition(studyIndex == kSecond ? kTipOnSecond : kTipOnFirst);
    // Noted as soon as the tip is shown, so it doesn't come back even if the word is never
    // answered.
    Preferences::SetInt(kHasSeenTip, 1);
}

// Covered with a studyIndex of 2, the second question mark shows and the second word hides, while
// the first word stays visible. Uncovered, both words show.
void LevelWord::Cover(bool isCovered) {
    firstQuestion->SetActive(isCovered && studyIndex != kSecond);
    secondQuestion->SetActive(isCovered && studyIndex == kSecond);
    firstWord->SetActive(!firstQuestion->IsActive());
    secondWord->SetActive(!secondQuestion->IsActive());
}

void LevelWordTips::Describe(Type<LevelWordTips>& type) {
    type.Field("animator", &LevelWordTips::animator).Field("maxLoopCounts", &LevelWordTips::maxLoopCounts);
}

void LevelWordTips::OnFrame() {
    // Freezes the animation after the set number of passes; the object itself remains until
    // AnswerRight destroys it.
    if (animator->NormalizedTime() >= maxLoopCounts) animator->speed = 0;
}

}  // namespace pomari::lessons
