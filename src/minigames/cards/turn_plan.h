#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace pomari::minigames {

/// The turns of the five-card game, with their faces and targets drawn at random.
struct TurnPlan {
    static constexpr int kCards = 5;
    using Row = std::array<int, kCards>;

    struct Turn {
        Row faces;         ///< From 1, slot by slot.
        int target = 0;    ///< The character that is asked for, from 0.
        int groupEnd = 0;  ///< The first turn after this one's group.
        bool hidesPanels = false;
    };

    /// From "total|ciList|numList", such as "10|1,2,1,2,1|5-0,5-1". Nothing when it is malformed or does not add up.
    static std::optional<TurnPlan> Parse(std::string_view text);

    int Total() const { return static_cast<int>(turns.size()); }
    /// The last five turns ask for a character within a word.
    int FirstWordTurn() const { return Total() - kCards; }

    std::vector<Turn> turns;
    /// For each target, its place in its word.
    Row ciList{};
};

}  // namespace pomari::minigames
