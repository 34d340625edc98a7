#include "ui/widgets/DateText.hpp"

namespace vorel {

std::chrono::year_month_day CurrentUtcDate() {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

}  // namespace vorel
