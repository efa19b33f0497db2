/*
 * Converts between JSON values, text, numbers, time stamps and encrypted text. Dates are written
 * and read with patterns, and both directions use the table `kDateParts`, so a letter added there
 * works for both. Writing first shifts a stamp by a zone offset and then formats it as if it were
 * UTC; reading yields a bare wall clock, which `mktime` then places in the local zone.
 */
#include "server/data_converter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/storage/crypto.h"

namespace pomari::server {
namespace {

constexpr const char* kAesKeySetting = "AesKey";
constexpr int64_t kSecondsPerMonth = 30 * 24 * 3600;

/// A letter of a date pattern, and the member that it stands for.
struct DatePart {
    char letter;
    int std::tm::* member;
    // Added to the member to get the written number: `tm_year` 124 + 1900 = 2024, and `tm_mon` 0 +
    // 1 = 1 for January.
    int base;
    // The most digits that reading takes for this part; writing goes by the length of the run
    // instead.
    size_t digits;
};

constexpr DatePart kDateParts[] = {{'y', &std::tm::tm_year, 1900, 4}, {'M', &std::tm::tm_mon, 1, 2},
                                   {'d', &std::tm::tm_mday, 0, 2},    {'H', &std::tm::tm_hour, 0, 2},
                                   {'m', &std::tm::tm_min, 0, 2},     {'s', &std::tm::tm_sec, 0, 2}};

const DatePart* FindPart(char letter) {
    const auto* found = std::ranges::find(kDateParts, letter, &DatePart::letter);
    return found == std::end(kDateParts) ? nullptr : found;
}

/// Takes the run of equal characters off the front of a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. "yyyy-MM" gives "yyyy" and leaves "-MM"; if one character
    // fills the rest, the search finds nothing and `substr` takes everything.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

/// The zone's offset from UTC without daylight saving.
int StandardOffset(int64_t unixSeconds) {
    // Goes back in steps of 30 days, up to 330, until a moment without daylight saving turns up. A
    // July date in a northern zone thus gets the offset of the winter or early spring before it.
    for (int month = 0; month < 12; ++month) {
        const LocalTime time = calendar::ToLocal(unixSeconds - month * kSecondsPerMonth);
        if (!time.isDaylightSaving) return time.utcOffset;
    }
    // Reached when every probe had daylight saving; the offset in force then has to do.
    return calendar::ToLocal(unixSeconds).utcOffset;
}

/// Seconds since 1970 on a wall clock, written with a date pattern.
std::string WallClockText(int64_t wallSeconds, std::string_view pattern) {
    const std::time_t wallClock = wallSeconds;
    std::tm time{};
    // The offset is already part of the seconds, so a conversion to local time would apply it
    // twice.
    gmtime_r(&wallClock, &time);

    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const DatePart* part = FindPart(run.front());
        // The run's length is a minimum width: March is "3" with "M" and "03" with "MM", while
        // "yy" still writes 2024 in full.
        text += part ? Format("{:0{}}", time.*part->member + part->base, run.size()) : std::string(run);
    }
    return text;
}

/// The date and time that a text gives by a pattern, before it is placed in a zone.
std::optional<std::tm> ReadWallClock(std::string_view text, std::string_view pattern) {
    // Parts that the pattern lacks keep these values, so a time alone falls on 1 January 1970.
    std::tm time{.tm_mday = 1, .tm_year = 70};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const DatePart* part = FindPart(run.front())) {
            // The limit comes from the part and not from the run, so "yyyy-MM-dd" accepts
            // "2024-3-5", and "yyyyMMdd" still splits "20240305" correctly.
            const std::string_view digits =
                text.substr(0, std::min(text.find_first_not_of("0123456789"), part->digits));
            if (digits.empty()) return std::nullopt;
            // The result can be dereferenced because the text consists of one to four digits.
            time.*part->member = *ParseInt(digits) - part->base;
            text.remove_prefix(digits.size());
        } else if (text.starts_with(run)) {
            text.remove_prefix(run.size());
        } else {
            return std::nullopt;
        }
    }
    const auto date = std::chrono::year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    // Text left over after the pattern is an error, and so is a date such as 30 February, which
    // `mktime` would otherwise turn into a day in March.
    if (!text.empty() || !date.ok() || time.tm_hour > 23 || time.tm_min > 59 || time.tm_sec > 59) return std::nullopt;
    return time;
}

bool IsSameWallClock(const std::tm& first, const std::tm& second) {
    // Compares just the six parts of a pattern, since `mktime` also fills in the weekday, the day
    // of the year and the daylight saving flag.
    return std::ranges::all_of(kDateParts,
                               [&](const DatePart& part) { return first.*part.member == second.*part.member; });
}

/// The moment of a local date and time, with the zone's own choice of offset.
int64_t MomentOf(std::tm wallClock) {
    // A negative flag makes `mktime` work out for itself whether daylight saving applies.
    wallClock.tm_isdst = -1;
    return std::mktime(&wallClock);
}

}  // namespace

std::string DataConverter::ToString(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.is_number_float() ? Format("{}", value.get<double>()) : ToText(value);
}

bool DataConverter::ToBool(const Json& value, bool fallback) {
    // The fallback is for null alone; a text other than "1" or "true", in whatever case, gives
    // false.
    if (value.is_null()) return fallback;
    if (value.is_number()) return value.get<double>() != 0;
    const std::string text = ToString(value);
    return text == "1" || ToLower(text) == "true";
}

int DataConverter::ToInt(std::string_view text, int fallback) { return ParseInt(text).value_or(fallback); }

int64_t DataConverter::ToInt64(std::string_view text, int64_t fallback) { return ParseInt64(text).value_or(fallback); }

double DataConverter::ToDouble(std::string_view text, double fallback) {
    std::string plain(text);
    // Commas are dropped only before the first ".", "e" or "E": "1,234.5" becomes 1234.5, while a
    // comma in the decimals stays for `ParseDouble` to judge. Without such a character, the whole
    // text is searched.
    const auto wholePartEnd = plain.begin() + static_cast<long>(std::min(plain.find_first_of(".eE"), plain.size()));
    plain.erase(std::remove(plain.begin(), wholePartEnd, ','), wholePartEnd);
    return ParseDouble(plain).value_or(fallback);
}

float DataConverter::ToFloat(std::string_view text, float fallback) {
    return static_cast<float>(ToDouble(text, fallback));
}

std::string DataConverter::StringToMd5(std::string_view text) { return crypto::Md5Hex(text); }

// Runs ahead of Unix time by the daylight saving in force, 3600 seconds in most zones in summer.
int64_t DataConverter::TimeToTimeStamp() { return calendar::UnixSeconds() + DaylightSavingSeconds(); }

int DataConverter::DaylightSavingSeconds() {
    const int64_t now = calendar::UnixSeconds();
    return calendar::ToLocal(now).utcOffset - StandardOffset(now);
}

std::string DataConverter::TimeStampToString(double seconds, std::string_view pattern) {
    // Rounds down for negative stamps too: -0.5 becomes -1, where a plain cast would give 0.
    const auto stamp = static_cast<int64_t>(std::floor(seconds));
    // Uses the standard offset even in summer, so where daylight saving adds an hour the text is
    // an hour behind that of `DateTimeToString` for the same stamp.
    return WallClockText(stamp + StandardOffset(stamp), pattern);
}

std::string DataConverter::DateTimeToString(int64_t unixSeconds, std::string_view pattern) {
    return WallClockText(unixSeconds + calendar::ToLocal(unixSeconds).utcOffset, pattern);
}

std::optional<int64_t> DataConverter::StringToDateTime(std::string_view text, std::string_view pattern) {
    const auto wallClock = ReadWallClock(text, pattern);
    if (!wallClock) return std::nullopt;
    return MomentOf(*wallClock);
}

std::optional<int64_t> DataConverter::StringToPastDateTime(std::string_view text, std::string_view pattern) {
    const auto wallClock = ReadWallClock(text, pattern);
    if (!wallClock) return std::nullopt;
    std::vector<int64_t> readings;
    // When the clocks go back, a time such as 02:30 can occur twice, so it is read once as
    // standard and once as daylight time. `mktime` shifts a time whose flag does not hold, and the
    // comparison then discards that reading.
    for (const int isDaylightSaving : {0, 1}) {
        std::tm time = *wallClock;
        time.tm_isdst = isDaylightSaving;
        const int64_t moment = std::mktime(&time);
        if (IsSameWallClock(time, *wallClock)) readings.push_back(moment);
    }
    // A time that the clocks skipped names no moment of its own.
    if (readings.empty()) readings.push_back(MomentOf(*wallClock));

    const int64_t now = calendar::UnixSeconds();
    // Of the readings that are not in the future the latest wins, and if none is left the present
    // is returned, so the result never lies after `now`.
    std::erase_if(readings, [&](int64_t moment) { return moment > now; });
    return readings.empty() ? now : std::ranges::max(readings);
}

std::string DataConverter::AesEncrypt(std::string_view text) {
    // The cipher yields raw bytes, and Base64 makes them text. `AesDecrypt` undoes the two steps
    // in reverse order with the same key setting.
    return crypto::ToBase64(crypto::AesEncrypt(text, application::Setting(kAesKeySetting)));
}

std::string DataConverter::AesDecrypt(std::string_view text) {
    return crypto::AesDecrypt(crypto::FromBase64(text), application::Setting(kAesKeySetting));
}

}  // namespace pomari::server
