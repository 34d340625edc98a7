/*
 * Subtracts a timestamp from the system clock's present time or from a moment the caller supplies.
 */
#include "core/helpers/DateTimeExtensions.hpp"

namespace vorel {

std::chrono::milliseconds DateTimeExtensions::TimeRemaining(TimePoint utcTimestamp) {
    return TimeRemaining(utcTimestamp, std::chrono::system_clock::now());
}

std::chrono::milliseconds DateTimeExtensions::TimeRemaining(TimePoint utcTimestamp, TimePoint now) {
    // The cast truncates toward zero: 1.9 ms gives 1 and -1.9 ms gives -1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - utcTimestamp);
}

}  // namespace vorel
