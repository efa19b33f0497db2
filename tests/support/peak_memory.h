#pragma once

#include <cstdint>

namespace pomari::test {

/// The most memory that this process has held at once, from the system's count, since the start or the last
/// `ResetPeakMemory`.
int64_t PeakMemory();

/// Lets the system's count of the most memory held at once start again from what is held now, so that a step's own
/// peak shows even after an earlier, higher one.
void ResetPeakMemory();

}  // namespace pomari::test
