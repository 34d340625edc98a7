/*
 * Rounds the current UTC time down to whole days, so 23:59 still belongs to the day under way.
 */
#include "ui/widgets/DateText.hpp"

#include "engine/app/WallClock.hpp"

namespace vorel {

std::chrono::year_month_day CurrentUtcDate(const engine::WallClock* clock) {
    const auto now = clock ? clock->UtcNow() : std::chrono::system_clock::now();
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(now)};
}

}  // namespace vorel
