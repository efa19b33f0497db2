/*
 * Draws every number from one shared generator, seeded from the random device on first use.
 */
#include "engine/core/random.h"

#include <random>

namespace pomari::random {
namespace {

std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}  // namespace

void Seed(uint32_t seed) { Source().seed(seed); }

// The distribution requires low <= high; a reversed range gives `low` and draws nothing.
int Between(int low, int high) { return high <= low ? low : std::uniform_int_distribution(low, high)(Source()); }

float Between(float low, float high) { return low + (high - low) * std::uniform_real_distribution<float>()(Source()); }

}  // namespace pomari::random
