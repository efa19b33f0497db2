#pragma once

#include <vector>

namespace pomari::shell {

class DataHelper {
public:
    /// 1 to `Number` in a random order in which no element keeps its place.
    static std::vector<int> GetRandomArray(int Number);
};

/// `count` consecutive numbers.
struct IntRange {
    int from = 0;
    int count = 0;
};

class RangeExtension {
public:
    /// Throws for an empty range.
    static int Last(IntRange range);
    static bool Contains(IntRange range, int num) { return num >= range.from && num < range.from + range.count; }
};

}  // namespace pomari::shell
