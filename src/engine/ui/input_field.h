#pragma once

#include "engine/ui/control.h"

namespace pomari {

class Text;

/// One line of typed text. A tap gives it the keyboard; a press elsewhere takes it away.
class InputField : public Control {
public:
    static void Describe(Type<InputField>& type);

    std::string text;
    /// 0 is no limit.
    int characterLimit = 0;
    bool digitsOnly = false;
    Handle<Text> label;
    /// Shown while the field is empty and nobody types.
    Handle<SceneObject> placeholder;
    Event<std::string> onValueChanged;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { hasKeyboard = false; }
    void Accept(const std::string& typed);

    bool hasKeyboard = false;
    uint64_t pressedInFrame = 0;
};

}  // namespace pomari
