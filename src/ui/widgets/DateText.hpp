#pragma once
// DateText: helpers shared by the date labels: today's UTC date.

#include <chrono>

namespace vorel {

// The current date in UTC, as the date labels show it.
std::chrono::year_month_day CurrentUtcDate();

}  // namespace vorel
