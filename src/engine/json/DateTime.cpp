/*
 * Converts a DateTime to and from a UTC time point and ISO text. The ticks count the wall clock
 * from kYearOne, so each conversion shifts between that start and the epoch of std::chrono. The
 * offset stays apart from the ticks: ToUtc subtracts it, while the text functions print and parse
 * it beside an unshifted wall clock.
 */
#include "engine/json/DateTime.hpp"

#include <cstdio>

namespace engine {
namespace {

using std::chrono::days;
using Ticks = DateTime::Ticks;

// The tick period is 1/10,000,000 s, so its denominator is the number of ticks in a second.
constexpr std::int64_t kTicksPerSecond = Ticks::period::den;

// Tick zero, in the proleptic Gregorian calendar that std::chrono uses too.
constexpr std::chrono::sys_days kYearOne{std::chrono::year{1} / 1 / 1};

// A fixed-width run of decimal digits at text[pos]; false on anything else.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    // Text that is too short fails here, before any character is read. On a later failure out may
    // hold the digits read so far.
    if (pos + count > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

DateTime DateTime::FromUtc(std::chrono::sys_time<Ticks> utc) {
    DateTime result;
    // kYearOne lies 719162 days before the 1970 epoch, so the epoch itself becomes 719162 days of
    // ticks.
    result.ticks = utc - std::chrono::time_point_cast<Ticks>(kYearOne);
    result.kind = DateTimeKind::Utc;
    return result;
}

std::chrono::sys_time<Ticks> DateTime::ToUtc() const {
    auto wall = std::chrono::time_point_cast<Ticks>(kYearOne) + ticks;
    // 12:00 stored with offset +02:00 is 10:00 UTC.
    return kind == DateTimeKind::Local ? wall - offset : wall;
}

std::string DateTime::ToIsoText() const {
    const auto wall = std::chrono::time_point_cast<Ticks>(kYearOne) + ticks;
    // Must round down, not toward zero: 1969-12-31T18:00 is a quarter day before the epoch, and
    // truncation would give 1970-01-01 with minus six hours left in the day.
    const auto day = std::chrono::floor<days>(wall);
    const std::chrono::year_month_day ymd{day};
    const std::int64_t inDay = (wall - day).count();
    const std::int64_t seconds = inDay / kTicksPerSecond;
    std::int64_t fraction = inDay % kTicksPerSecond;

    char buffer[48];
    // For 3665 seconds into the day: 3665 / 3600 is 1, 61 % 60 is 1 and 3665 % 60 is 5, printed as
    // 01:01:05.
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                          static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                          static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                          static_cast<int>(seconds % 60));
    std::string text(buffer, static_cast<std::size_t>(n));
    if (fraction != 0) {
        // Seven digits, then the trailing zeros dropped: 0.5 s is ".5".
        n = std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        // The padding keeps leading zeros, so 500000 ticks become ".0500000" and then ".05". A
        // non-zero fraction has a non-zero digit, which stops the loop before the dot.
        std::string digits(buffer, static_cast<std::size_t>(n));
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    if (kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind == DateTimeKind::Local) {
        const auto total = offset.count();
        // The sign is printed separately: -90 minutes is '-' with 90, giving -01:30, where
        // dividing -90 itself would put a minus on both parts.
        const long long magnitude = total < 0 ? -static_cast<long long>(total) : total;
        n = std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", total < 0 ? '-' : '+', magnitude / 60,
                          magnitude % 60);
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // ReadDigits checks its own bounds, but the direct indexing does not, so the size test has to
    // come before text[4].
    if (!ReadDigits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
        text[7] != '-' || !ReadDigits(text, 8, 2, day) || text[10] != 'T' || !ReadDigits(text, 11, 2, hour) ||
        text[13] != ':' || !ReadDigits(text, 14, 2, minute) || text[16] != ':' || !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // ok() refuses days the month lacks, such as 30 February. Year 0000 passes the digit check and
    // is refused here, as is a leap second written as 60.
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    std::size_t pos = 19;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // An eighth digit would be finer than a tick, so the text is refused rather than
            // rounded.
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales to ticks: ".5" reads as 5 with one digit, and six more steps make it 5,000,000.
        for (; digits < 7; ++digits) fraction *= 10;
    }

    DateTime result;
    if (pos == text.size()) {
        result.kind = DateTimeKind::Unspecified;
    } else if (text[pos] == 'Z' && pos + 1 == text.size()) {
        result.kind = DateTimeKind::Utc;
    } else if ((text[pos] == '+' || text[pos] == '-') && pos + 6 == text.size() && text[pos + 3] == ':') {
        int offsetHours = 0, offsetMinutes = 0;
        // The length test above guarantees that the text ends right after the minutes. Offsets up
        // to 14:59 in either direction pass.
        if (!ReadDigits(text, pos + 1, 2, offsetHours) || !ReadDigits(text, pos + 4, 2, offsetMinutes) ||
            offsetHours > 14 || offsetMinutes > 59) {
            return std::nullopt;
        }
        const int total = offsetHours * 60 + offsetMinutes;
        result.kind = DateTimeKind::Local;
        // The sign applies to the joined total, so -01:30 becomes -90 minutes, not -60 plus 30.
        result.offset = std::chrono::minutes{text[pos] == '-' ? -total : total};
    } else {
        return std::nullopt;
    }

    const auto wall = std::chrono::sys_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
                      std::chrono::seconds{second};
    // The wall clock is stored as written, without the offset applied, so ToIsoText prints the
    // same hour again.
    result.ticks =
        std::chrono::time_point_cast<Ticks>(wall) - std::chrono::time_point_cast<Ticks>(kYearOne) + Ticks{fraction};
    return result;
}

}  // namespace engine
