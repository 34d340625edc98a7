/*
 * Turns a millisecond span into display text. Split breaks the span once into components and
 * fractional totals, and each formatter then picks its largest unit by testing days, hours and
 * minutes in that order, falling through to seconds. Fractions are cut off rather than rounded,
 * and numbers are written through Culture.
 */
#include "core/helpers/TimeSpanExtensions.hpp"

#include "core/helpers/Culture.hpp"

namespace vorel {
namespace {

// A span's components as the game reads them: Hours 0..23, Minutes and
// Seconds 0..59, each truncated towards zero (so negative for a negative span).
struct Parts {
    std::int64_t days, hours, minutes, seconds;
    double totalDays, totalMinutes;
};

// Each component is cut from whole seconds, so leftover milliseconds survive in the totals alone.
// 90,061,000 ms is 90,061 s: 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second.
Parts Split(TimeSpanExtensions::TimeSpan span) {
    const std::int64_t ms = span.count();
    const std::int64_t totalSeconds = ms / 1000;
    return {totalSeconds / 86400,
            (totalSeconds / 3600) % 24,
            (totalSeconds / 60) % 60,
            totalSeconds % 60,
            static_cast<double>(ms) / 86'400'000.0,
            static_cast<double>(ms) / 60'000.0};
}

std::string N(std::int64_t v) {
    return Culture::FormatInteger(v);
}

}  // namespace

std::string TimeSpanExtensions::TimeFormat(TimeSpan span, bool isShort) {
    const Parts p = Split(span);
    // The two largest units are kept and a zero second unit is still written: exactly two hours
    // gives "2hr 0min".
    if (p.totalDays >= 1.0) return N(p.days) + "d " + N(p.hours) + (isShort ? "h" : "hr");
    if (p.hours > 0) return N(p.hours) + (isShort ? "h " : "hr ") + N(p.minutes) + (isShort ? "m" : "min");
    if (p.minutes > 0) return N(p.minutes) + (isShort ? "m " : "min ") + N(p.seconds) + (isShort ? "s" : "sec");
    return N(p.seconds) + (isShort ? "s" : "sec");
}

std::string TimeSpanExtensions::TimeFormatSingleElement(TimeSpan span) {
    const Parts p = Split(span);
    if (p.totalDays >= 1.0) return N(p.days) + (p.days == 1 ? " day" : " days");
    if (p.hours > 0) return N(p.hours) + (p.hours == 1 ? " hour" : " hours");
    if (p.minutes > 0) return N(p.minutes) + (p.minutes == 1 ? " minute" : " minutes");
    return N(p.seconds) + " seconds";
}

std::string TimeSpanExtensions::TimeFormatSingleElementShort(TimeSpan span) {
    const Parts p = Split(span);
    // Whole components are tested here, so 999 ms has no unit above zero and ends as "0".
    if (p.days > 0) return N(p.days) + "d";
    if (p.hours > 0) return N(p.hours) + "h";
    if (p.minutes > 0) return N(p.minutes) + "m";
    if (p.seconds > 0) return N(p.seconds) + "s";
    return "0";
}

std::string TimeSpanExtensions::ShortTimeFormatColon(TimeSpan span) {
    const Parts p = Split(span);
    // Minutes come from the total, so hours are not wrapped away: 3725 s gives 62:5.
    return N(static_cast<std::int64_t>(p.totalMinutes)) + ":" + N(p.seconds);
}

}  // namespace vorel
