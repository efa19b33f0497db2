#pragma once

#include "engine/core/callback.h"

namespace pomari::lessons {

/// The reward as the drivers give it: the big coin, its small ones, the bag closing, and then `sender`.
/// With `lastScene` nothing is shown and `sender` runs at once. With `showCanvas` the reward stands on a stage of its
/// own, which hides the scene.
void ShowGoldReward(int gold_count, int anim, Action sender, bool lastScene, bool showCanvas);

}  // namespace pomari::lessons
