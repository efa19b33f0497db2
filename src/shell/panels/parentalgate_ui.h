#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/ui/text.h"

namespace pomari::shell {

/// Asks for a product that a small child does not know yet. There is one attempt for each opening.
class ParentalgateUI : public SceneScript {
public:
    static void Describe(Type<ParentalgateUI>& type);

    /// While the gate is open, this replaces the actions and keeps the question.
    void ShowParentalgate(Action correct, Action cancel, const std::string& msg);
    bool IsShowParentalgate() const { return Owner().IsActive(); }

private:
    static constexpr int kNoDigit = -1;

    void OnEnable() override;
    void OnClickAnswer(int digit) { CheckAnswer(digit); }
    void OnBtnClose() { Close(false); }

    void CheckAnswer(int digit);
    bool HasVerdict() const { return result == 0 || secondResult != kNoDigit; }
    Routine CloseSoon(bool isCorrect);
    void Close(bool isCorrect);

    Handle<Text> textQuestion;
    Handle<Text> textAnswerTens;
    Handle<Text> textAnswerUnit;
    Handle<AudioSource> audioSource;

    int answer = 0;
    int result = kNoDigit;
    int secondResult = kNoDigit;
    Action correctAction;
    Action cancelAction;
};

}  // namespace pomari::shell
