#pragma once

#include "engine/core/math.h"
#include "engine/platform/application.h"

/// The screen. Its points are pixels from the lower left corner.
namespace pomari::screen {

inline int Width() { return application::Current().screenWidth; }
inline int Height() { return application::Current().screenHeight; }
inline Vec2 Size() { return {Width(), Height()}; }
/// Screen pixels per design pixel.
inline float DesignScale() { return static_cast<float>(Height()) / kDesignHeight; }

enum class Orientation { Any, LandscapeLeft, EitherLandscape, Portrait };
/// How the app wishes the device to be held. A desktop window never turns.
inline Orientation orientation = Orientation::Any;

}  // namespace pomari::screen
