#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pomari {

/// A moment on the wall clock of the device's time zone.
struct LocalTime {
    int year, month, day, hour, minute, second;
    int dayOfYear;  ///< From 1.
    int utcOffset;  ///< Seconds east of UTC, daylight saving included.
    bool isDaylightSaving;

    /// "yyyy-MM-dd"
    std::string DateText() const;
};

/// The real date and time, which a test can set.
namespace calendar {

int64_t UnixSeconds();
LocalTime ToLocal(int64_t unixSeconds);
inline LocalTime Now() { return ToLocal(UnixSeconds()); }

/// From now on the clock starts at `unixSeconds` and runs with the frames; nothing gives the system's clock back.
void Set(std::optional<int64_t> unixSeconds);

}  // namespace calendar
}  // namespace pomari
