#pragma once

namespace pomari::promotion {

/// The subjects of the app family. `Velmora` is this app's own.
enum class AppRecommendType { Spell, English, Math, Chinese, Velmora };

constexpr int kAppRecommendTypeCount = 5;

}  // namespace pomari::promotion
