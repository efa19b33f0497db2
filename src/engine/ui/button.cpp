/*
 * Turns presses into clicks and into a button that sinks and rises. The pointer handlers set
 * `isDown`, `OnFrame` derives `depth` from it, and `Decorate` draws that depth as shade and size.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"

namespace pomari {
namespace {

const Registration<Button, Control> kRegistration("Button");

constexpr float kRiseSeconds = 0.15f;
constexpr float kPressedShade = 0.9f;

}  // namespace

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick).Field("sound", &Button::sound).Field("pressedScale", &Button::pressedScale);
}

void Button::Decorate(DrawState& state) const {
    Control::Decorate(state);
    if (depth == 0) return;
    // Half risen, at a depth of 0.5, the shade is 0.95 and the size is midway between 1 and
    // `pressedScale`.
    const float shade = glm::mix(1.0f, kPressedShade, depth);
    state.tint = state.tint * Color{shade, shade, shade, 1};
    state.toScreen *= Compose(Vec3(0), Vec3(0), Vec3(glm::mix(1.0f, pressedScale, depth)));
}

void Button::OnPointerDown(const PointerEvent& /*event*/) { isDown = interactable; }

void Button::OnPointerUp(const PointerEvent& /*event*/) { isDown = false; }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable) return;
    AudioSource::PlayDetached(sound);
    Click();
}

// Sinks at once but takes 0.15 seconds to rise, so even a short tap can be seen.
void Button::OnFrame() { depth = isDown ? 1 : std::max(0.0f, depth - game_time::kTick / kRiseSeconds); }

// Without this a button disabled under the finger would come back still pressed.
void Button::OnDisable() {
    isDown = false;
    depth = 0;
}

}  // namespace pomari
