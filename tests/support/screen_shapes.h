#pragma once

#include <array>

#include "engine/platform/application.h"

namespace pomari::test {

/// The shapes that a screen's layout is looked at in: a long phone of about 2.16:1, 16:9 and a 4:3 tablet.
inline constexpr std::array<std::array<int, 2>, 3> kScreenShapes{{{1559, 720}, {1280, 720}, {1024, 768}}};

inline void UseScreen(const std::array<int, 2>& size) {
    application::Current().screenWidth = size[0];
    application::Current().screenHeight = size[1];
}

}  // namespace pomari::test
