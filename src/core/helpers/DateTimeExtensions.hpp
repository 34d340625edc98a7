#pragma once
// DateTimeExtensions: time left until (or passed since) a UTC timestamp.

#include <chrono>

namespace vorel {

class DateTimeExtensions {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // now - utcTimestamp: positive once the timestamp has passed.
    static std::chrono::milliseconds TimeRemaining(TimePoint utcTimestamp);
    static std::chrono::milliseconds TimeRemaining(TimePoint utcTimestamp, TimePoint now);
};

}  // namespace vorel
