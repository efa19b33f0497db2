/*
 * Asks for the product of two random factors and runs one of two actions, depending on the answer.
 * Activating the object leads to `OnEnable`, which draws the question and clears the digits.
 * Clicked digits then fill the tens and the units in `CheckAnswer`, and a verdict closes the gate
 * after a short delay. The close button counts as a wrong answer.
 */
#include "shell/panels/parentalgate_ui.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "toolkit/audio_helper.h"

namespace pomari::shell {
namespace {

const Registration<ParentalgateUI, SceneScript> kRegistration("ParentalgateUI");

// Every product of these has two digits.
constexpr int kSmallestFactor = 4;
constexpr int kLargestFactor = 8;
constexpr float kVerdictSeconds = 0.1f;

}  // namespace

void ParentalgateUI::Describe(Type<ParentalgateUI>& type) {
    type.Field("textQuestion", &ParentalgateUI::textQuestion)
        .Field("textAnswerTens", &ParentalgateUI::textAnswerTens)
        .Field("textAnswerUnit", &ParentalgateUI::textAnswerUnit)
        .Field("audioSource", &ParentalgateUI::audioSource)
        .Method("OnClickAnswer", &ParentalgateUI::OnClickAnswer)
        .Method("OnBtnClose", &ParentalgateUI::OnBtnClose);
}

void ParentalgateUI::ShowParentalgate(Action correct, Action cancel, const std::string& /*msg*/) {
    correctAction = std::move(correct);
    cancelAction = std::move(cancel);
    Owner().SetActive(true);
}

void ParentalgateUI::OnEnable() {
    const int a = random::Between(kSmallestFactor, kLargestFactor);
    const int b = random::Between(kSmallestFactor, kLargestFactor);
    answer = a * b;
    result = secondResult = kNoDigit;
    textQuestion->text = Format("{} X {} = ", a, b);
    textAnswerTens->text = textAnswerUnit->text = "";
    toolkit::AudioHelper::PlayAudio(audioSource, "Common/unlock_dub");
}

void ParentalgateUI::CheckAnswer(int digit) {
    // Ignores clicks during the closing delay. A first digit of 0 is a verdict by itself, since no
    // product here begins with 0: the sum below is then 0 * 10 - 1 = -1, which matches no answer.
    if (HasVerdict()) return;
    // Settled before the digit is stored, because storing it changes `result` and the text would
    // land in the units.
    const bool isTens = result == kNoDigit;
    (isTens ? result : secondResult) = digit;
    (isTens ? textAnswerTens : textAnswerUnit)->text = std::to_string(digit);
    // For 6 X 7, the 4 alone brings no verdict; with the 2 the sum is 4 * 10 + 2 = 42, which is
    // correct.
    if (HasVerdict()) StartRoutine(CloseSoon(result * 10 + secondResult == answer));
}

Routine ParentalgateUI::CloseSoon(bool isCorrect) {
    // Unscaled, because the gate also opens over a paused game.
    co_await UnscaledSeconds(kVerdictSeconds);
    Close(isCorrect);
}

void ParentalgateUI::Close(bool isCorrect) {
    // Hidden first, so that an action which opens the gate again really activates it and gets a
    // new question.
    Owner().SetActive(false);
    (isCorrect ? correctAction : cancelAction)();
}

}  // namespace pomari::shell
