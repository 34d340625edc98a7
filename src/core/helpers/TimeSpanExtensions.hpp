#pragma once
// TimeSpanExtensions: spans of time in words and short forms.

#include <chrono>
#include <string>

namespace vorel {

class TimeSpanExtensions {
public:
    using TimeSpan = std::chrono::milliseconds;

    // 1d 5hr / 1d 5h, 2hr 3min, 4min 5sec, 6sec (short: h, m, s).
    static std::string TimeFormat(TimeSpan span, bool isShort = false);
    // The largest unit only: 1 day, 2 days, 1 hour, 3 minutes, 1 seconds.
    static std::string TimeFormatSingleElement(TimeSpan span);
    // 1d, 5h, 3m, 4s; "0" for an empty or negative span.
    static std::string TimeFormatSingleElementShort(TimeSpan span);
    // Whole minutes and seconds, neither padded: 65 s -> 1:5.
    static std::string ShortTimeFormatColon(TimeSpan span);
};

}  // namespace vorel
