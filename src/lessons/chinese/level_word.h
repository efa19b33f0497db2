#pragma once

#include "engine/tween/state_animator.h"
#include "lessons/chinese/prompt_panel.h"

namespace pomari::lessons {

/// The prompt for a word of two characters, of which the one that is asked for lies under a question mark.
class LevelWord : public PromptPanel {
public:
    static void Describe(Type<LevelWord>& type);

    /// A `study` of 2 asks for the second character, any other for the first.
    void ShowWord(const std::string& firstPic, const std::string& secondPic, int study);
    /// Uncovers the character.
    void AnswerRight();
    void StopWord() { isStop = true; }

private:
    void ShowFirstTimeTip();
    void Cover(bool isCovered);

    Handle<SceneObject> firstWord;
    Handle<SceneObject> secondWord;
    Handle<SceneObject> firstQuestion;
    Handle<SceneObject> secondQuestion;
    Handle<Image> imgFirstWord;
    Handle<Image> imgSecondWord;
    int studyIndex = 0;
};

/// Draws the eye to the question mark, a few times over, when a child sees the word panel for the first time.
class LevelWordTips : public SceneScript {
public:
    static void Describe(Type<LevelWordTips>& type);

private:
    void OnFrame() override;

    Handle<StateAnimator> animator;
    float maxLoopCounts = 3;
};

}  // namespace pomari::lessons
