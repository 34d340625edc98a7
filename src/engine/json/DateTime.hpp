#pragma once
// DateTime: a calendar date and wall-clock time with its kind (UTC, local with
// its offset, or unspecified), in 100 ns ticks from 0001-01-01T00:00:00.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// Stored values use this type rather than std::chrono::system_clock::time_point
// because the stores' default is the minimum date (year 1), which a nanosecond
// system clock cannot hold, and because a stored local time must keep its kind
// and offset to read back as what was written.
struct DateTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    Ticks ticks{};  // wall clock since 0001-01-01T00:00:00
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::chrono::minutes offset{};  // Local only: wall clock minus UTC

    // 0001-01-01T00:00:00, unspecified kind: the default of every stored date.
    static DateTime MinValue() { return {}; }

    // A UTC moment as a UTC date and time.
    static DateTime FromUtc(std::chrono::sys_time<Ticks> utc);
    // The moment this denotes; an unspecified time is taken as UTC.
    std::chrono::sys_time<Ticks> ToUtc() const;

    // ISO 8601: 2024-05-01T10:00:00, a fraction of up to seven digits only
    // when it is not zero, then Z (UTC), +02:00 (local) or nothing.
    std::string ToIsoText() const;
    // The inverse of ToIsoText; nothing for text that is not that form or a
    // date outside years 1 to 9999.
    static std::optional<DateTime> FromIsoText(std::string_view text);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
