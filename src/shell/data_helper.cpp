/*
 * Shuffles the numbers from 1 up and does arithmetic on ranges of integers.
 */
#include "shell/data_helper.h"

#include <numeric>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace pomari::shell {

std::vector<int> DataHelper::GetRandomArray(int Number) {
    std::vector<int> numbers(std::max(Number, 0));
    std::iota(numbers.begin(), numbers.end(), 1);
    // Each slot is swapped only with a lower one. For 3, drawing slot 0 twice turns {1,2,3} into
    // {3,2,1} and then {2,3,1}.
    for (int n = Number - 1; n > 0; --n) std::swap(numbers[n], numbers[random::Between(0, n - 1)]);
    return numbers;
}

int RangeExtension::Last(IntRange range) {
    if (range.count == 0) throw Error("Range is invalid");
    return range.from + range.count - 1;
}

}  // namespace pomari::shell
