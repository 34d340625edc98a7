#pragma once
// DateText: helpers shared by the date labels: today's UTC date.

#include <chrono>

namespace engine {
class WallClock;
}

namespace vorel {

// Today's date in UTC on the engine's wall clock, as the date labels show it. Without a clock
// (a label made outside every scope) the system clock stands in.
std::chrono::year_month_day CurrentUtcDate(const engine::WallClock* clock);

}  // namespace vorel
