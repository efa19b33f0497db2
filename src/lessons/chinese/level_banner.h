#pragma once

#include "engine/ui/text.h"
#include "lessons/chinese/level_spell.h"
#include "lessons/chinese/level_word.h"
#include "lessons/panels/pause_strip.h"

namespace pomari::lessons {

enum class LevelBannerStatus { Open, Lesson, Write, Practise, CompleteLesson, Game };
constexpr auto EnumNames(LevelBannerStatus) {
    return std::array{"Open", "Lesson", "Write", "Practise", "CompleteLesson", "Game"};
}

/// The strip over a Chinese lesson. It shows the step and the character, and carries the card game's prompt panels.
class LevelBanner : public PauseStrip {
public:
    static void Describe(Type<LevelBanner>& type);

    void SetStatus(LevelBannerStatus status);
    /// Opens the magic book. The action runs when it has closed.
    static void ShowBook(Action actionComplete);

    /// Each shows its panel in place of the other.
    void ShowSpell(const std::string& picName);
    void ShowWord(const std::string& firstWord, const std::string& secondWord, int studyIndex);
    void HideSpell() { levelSpell->Owner().SetActive(false); }
    void HideWord() { levelWord->Owner().SetActive(false); }

    // The driver would ignore the way back during a load, and the banner would be gone.
    void ClickPause() override;
    void ClickReturn() override;

    Handle<LevelSpell> levelSpell;
    Handle<LevelWord> levelWord;

private:
    void OnStart() override;

    void ShowStep(LevelBannerStatus status);
    void WriteCards();
    void SetCardLook(int number, const std::shared_ptr<Sprite>& background, Color ink);
    Handle<SceneObject> Card(int number) const;

    Handle<SceneObject> btnPause;
    Handle<SceneObject> statusLesson;
    Handle<Image> imgLesson;
    Handle<Image> imgWrite;
    Handle<Image> imgPractise;
    std::shared_ptr<Sprite> sLessonOn;
    std::shared_ptr<Sprite> sLessonOff;
    std::shared_ptr<Sprite> sWriteOn;
    std::shared_ptr<Sprite> sWriteOff;
    std::shared_ptr<Sprite> sPractiseOn;
    std::shared_ptr<Sprite> sPractiseOff;
    std::shared_ptr<Sprite> spriteLessonCard;
    std::shared_ptr<Sprite> spriteInactiveCard;
    std::shared_ptr<Sprite> spriteActiveCard;
    /// 0 and 2 let the child skip a lesson video, 1 does not.
    int passTeaching = 0;
};

}  // namespace pomari::lessons
