/*
 * Restarts a short clock on each enabling, and scales and fades the draw state from it until the
 * time is up.
 */
#include "engine/ui/pop_in.h"

#include <algorithm>

#include "engine/core/game_time.h"

namespace pomari {
namespace {

const Registration<PopIn, Visual> kRegistration("PopIn");

constexpr float kSeconds = 0.22f;
constexpr float kOvershoot = 1.7f;

}  // namespace

void PopIn::Describe(Type<PopIn>& type) { type.Field("fromScale", &PopIn::fromScale); }

void PopIn::Decorate(DrawState& state) const {
    const float progress = static_cast<float>(game_time::UnscaledNow() - shownAt) / kSeconds;
    if (progress >= 1) return;
    const float left = 1 - progress;
    // Runs from 0 to 1 and beyond on its way: halfway it is 1.0875, which makes a scale of 0.8
    // about 1.02.
    const float grown = 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    state.toScreen *= Compose(Vec3(0), Vec3(0), Vec3(glm::mix(fromScale, 1.0f, grown)));
    state.tint.a *= std::min(1.0f, progress * 2);
}

void PopIn::OnEnable() { shownAt = game_time::UnscaledNow(); }

}  // namespace pomari
