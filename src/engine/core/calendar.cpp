/*
 * Gives the date and time from the system's clock, or from a set moment plus the frames counted
 * since.
 */
#include "engine/core/calendar.h"

#include <ctime>

#include "engine/core/format.h"
#include "engine/core/game_time.h"

namespace pomari {

std::string LocalTime::DateText() const { return Format("{:04}-{:02}-{:02}", year, month, day); }

namespace calendar {
namespace {

std::optional<int64_t> setTo;
uint64_t setAtFrame = 0;

}  // namespace

int64_t UnixSeconds() {
    if (!setTo) return std::time(nullptr);
    // Whole seconds only: 90 frames after `Set`, at 60 a second, add 1.
    return *setTo + static_cast<int64_t>((game_time::Frame() - setAtFrame) / game_time::kFramesPerSecond);
}

LocalTime ToLocal(int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    localtime_r(&time, &local);
    // `tm` counts years from 1900, and months and days of the year from 0, so 124 and 0 become
    // 2024 and 1.
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .dayOfYear = local.tm_yday + 1,
            .utcOffset = static_cast<int>(local.tm_gmtoff),
            .isDaylightSaving = local.tm_isdst > 0};
}

void Set(std::optional<int64_t> unixSeconds) {
    setTo = unixSeconds;
    setAtFrame = game_time::Frame();
}

}  // namespace calendar
}  // namespace pomari
