#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/control.h"

namespace pomari {

/// Gives way under the finger, and raises `onClick` when it is tapped.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    void Decorate(DrawState& state) const override;

    Event<> onClick;
    std::shared_ptr<AudioClip> sound;
    /// 1 keeps the size, for a button that is a whole area of the screen.
    float pressedScale = 0.92f;

protected:
    virtual void Click() { onClick(); }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;

    bool isDown = false;
    float depth = 0;  ///< How far it has given way, from 0 to 1.
};

}  // namespace pomari
