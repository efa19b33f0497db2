#pragma once

#include <cstdint>

namespace pomari::test {

/// Whether the count is this program's own. A sanitizer adds shadow memory in proportion to what the program touches,
/// and holds freed memory back, so a bound on a rise says nothing in its builds.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPeakIsTheProgramsOwn = false;
#else
constexpr bool kPeakIsTheProgramsOwn = true;
#endif

/// The most memory that this process has held at once, from the system's count, since the start or the last
/// `ResetPeakMemory`.
int64_t PeakMemory();
/// The same of another process, such as the app that a test drives.
int64_t PeakMemoryOf(int processId);

/// Lets the system's count of the most memory held at once start again from what is held now, so that a step's own
/// peak shows even after an earlier, higher one.
void ResetPeakMemory();

}  // namespace pomari::test
