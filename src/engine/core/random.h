#pragma once

#include <cstdint>
#include <iterator>

/// The game's random source, which a test can seed. Main thread only.
namespace pomari::random {

void Seed(uint32_t seed);
/// Uniform from `low` to `high`, both included.
int Between(int low, int high);
float Between(float low, float high);

/// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list[Between(0, static_cast<int>(std::size(list)) - 1)];
}

}  // namespace pomari::random
