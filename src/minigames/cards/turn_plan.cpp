/*
 * Turns a short text into the game's turns. Parse checks the fields as it goes, draws one order of
 * targets for the whole plan and new faces for each turn, and returns nothing unless the stated
 * total matches the turns built.
 */
#include "minigames/cards/turn_plan.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace pomari::minigames {
namespace {

/// The five numbers from `first` on, in a random order.
TurnPlan::Row DisruptedWithArray(int first) {
    TurnPlan::Row row;
    std::iota(row.begin(), row.end(), first);
    for (int index = 0; index < TurnPlan::kCards; ++index) {
        // Each place is swapped with itself or a later one, so the row keeps every number exactly
        // once.
        std::swap(row[index], row[random::Between(index, TurnPlan::kCards - 1)]);
    }
    return row;
}

}  // namespace

std::optional<TurnPlan> TurnPlan::Parse(std::string_view text) {
    const auto fields = Split(text, '|');
    if (fields.size() < 3) return std::nullopt;
    TurnPlan plan;

    const auto places = Split(fields[1], ',');
    for (size_t target = 0; target < kCards; ++target) {
        const auto place = target < places.size() ? ParseInt(places[target]) : std::nullopt;
        if (!place) return std::nullopt;
        plan.ciList[target] = *place;
    }

    const Row targets = DisruptedWithArray(0);
    for (const std::string& group : Split(fields[2], ',')) {
        const auto parts = Split(group, '-');
        if (parts.size() < 2) return std::nullopt;
        const int count = ParseInt(parts[0]).value_or(0);
        const auto hide = ParseInt(parts[1]);
        if (count < 1 || count > kCards || !hide) return std::nullopt;
        for (const int end = plan.Total() + count; plan.Total() < end;) {
            // In a group "5-0" only the last turn hides the panels; in "5-1" all five do.
            const bool hidesPanels = *hide == 1 || plan.Total() == end - 1;
            // The targets repeat after five turns, so turns 0 to 4 ask for each character once,
            // and so do turns 5 to 9.
            plan.turns.push_back({DisruptedWithArray(1), targets[plan.Total() % kCards], end, hidesPanels});
        }
    }
    return ParseInt(fields[0]) == plan.Total() ? std::optional(plan) : std::nullopt;
}

}  // namespace pomari::minigames
