#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"

namespace pomari::server {

/// Lenient conversions of values, and the times, hashes and cipher that go with the servers.
class DataConverter {
public:
    /// A string is its own text, a boolean "True" or "False", and null the empty text.
    static std::string ToString(const Json& value);
    /// Null gives the fallback; "true" in any case, "1" and every number but zero are true.
    static bool ToBool(const Json& value, bool fallback);

    static int ToInt(std::string_view text, int fallback);
    static int64_t ToInt64(std::string_view text, int64_t fallback);
    /// Group separators are allowed.
    static double ToDouble(std::string_view text, double fallback);
    static float ToFloat(std::string_view text, float fallback);

    static std::string StringToMd5(std::string_view text);

    /// The Unix time plus `DaylightSavingSeconds`.
    static int64_t TimeToTimeStamp();
    /// How far the clocks are put forward now; 0 outside daylight-saving time.
    static int DaylightSavingSeconds();

    // A date pattern is made of "yyyy", "MM", "dd", "HH", "mm" and "ss"; a single letter is not padded.
    /// The seconds after the start of 1970 in the zone's standard time, which leaves daylight saving out.
    static std::string TimeStampToString(double seconds, std::string_view pattern);
    /// The local date and time of a Unix time, daylight saving included, as `StringToDateTime` reads it back.
    static std::string DateTimeToString(int64_t unixSeconds, std::string_view pattern);
    /// The Unix time of a local date and time, or nothing when the text does not fit the pattern or the calendar.
    static std::optional<int64_t> StringToDateTime(std::string_view text, std::string_view pattern);
    /// As `StringToDateTime`, for a moment that has passed: of the two that a text in the hour that the clocks go back
    /// names, the later one that is not still to come. A text that names only moments still to come reads as now.
    static std::optional<int64_t> StringToPastDateTime(std::string_view text, std::string_view pattern);

    /// To and from Base64, with the setting "AesKey". Both throw when the key or the data is unfit.
    static std::string AesEncrypt(std::string_view text);
    static std::string AesDecrypt(std::string_view text);
};

}  // namespace pomari::server
