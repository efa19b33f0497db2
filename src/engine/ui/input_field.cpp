/*
 * A press on the field stamps the frame number, and the frame update compares that stamp with the
 * raw press to decide who holds the keyboard. The press must therefore arrive before the update of
 * the same frame. Typed characters then pass a filter into the text, which the late update shows.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_time.h"
#include "engine/core/text.h"
#include "engine/input/keyboard.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace pomari {
namespace {

const Registration<InputField, Control> kRegistration("InputField");

constexpr int kBlinkFrames = 30;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("digitsOnly", &InputField::digitsOnly)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged);
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) { pressedInFrame = game_time::Frame(); }

void InputField::OnFrame() {
    if (pointer::Raw().pressed) hasKeyboard = interactable && pressedInFrame == game_time::Frame();
    if (hasKeyboard) Accept(keyboard::Typed());
}

void InputField::OnLateFrame() {
    // Counted from the press, so the caret shows at once: frames 0 to 29 show it, 30 to 59 hide
    // it.
    const bool showsCaret = hasKeyboard && (game_time::Frame() - pressedInFrame) / kBlinkFrames % 2 == 0;
    if (label) label->text = showsCaret ? text + "|" : text;
    if (placeholder) placeholder->SetActive(text.empty() && !hasKeyboard);
}

void InputField::Accept(const std::string& typed) {
    if (typed.empty()) return;
    // Counted in code points, so a backspace takes a whole character and not one byte of it.
    std::u32string characters = DecodeUtf8(text);
    for (const char32_t character : DecodeUtf8(typed)) {
        const bool allowed = digitsOnly ? character >= '0' && character <= '9' : character >= ' ';
        const bool hasRoom = characterLimit <= 0 || std::ssize(characters) < characterLimit;
        if (character == keyboard::kBackspace && !characters.empty()) characters.pop_back();
        if (allowed && hasRoom) characters += character;
    }
    // However many characters arrive together, one event is raised at most, and none if the text
    // ends as it began.
    if (const std::string changed = EncodeUtf8(characters); std::exchange(text, changed) != changed)
        onValueChanged(changed);
}

}  // namespace pomari
