#pragma once

#include <array>

namespace pomari::promotion {

/// The subjects of the app family. `Velmora` is this app's own.
enum class AppRecommendType { Spell, English, Math, Chinese, Velmora };
constexpr auto EnumNames(AppRecommendType) { return std::array{"Spell", "English", "Math", "Chinese", "Velmora"}; }

constexpr int kAppRecommendTypeCount = 5;

/// The subjects in the order of their trial lessons, whose level ids count from 1.
constexpr std::array kTrialOrder{AppRecommendType::Chinese, AppRecommendType::Math, AppRecommendType::English,
                                 AppRecommendType::Spell, AppRecommendType::Velmora};

constexpr int TrialLevelId(AppRecommendType subject) {
    for (int place = 0; place < kAppRecommendTypeCount; ++place) {
        if (kTrialOrder[place] == subject) return place + 1;
    }
    return 0;
}

}  // namespace pomari::promotion
