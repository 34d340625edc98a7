/*
 * Gives the date in one of two ways: straight from the system clock while base_ is empty, or as
 * base_ plus the realtime run since realtimeAtBase_. Those two fields form one anchor, so code
 * that moves base_ must also take a fresh realtime reading. Local time comes last, by adding an
 * offset to the UTC result.
 */
#include "engine/app/WallClock.hpp"

#include <ctime>

#include "engine/app/Time.hpp"

namespace engine {

namespace {

std::chrono::minutes SystemZoneOffset(WallClock::TimePoint utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm parts{};
    if (localtime_r(&seconds, &parts) == nullptr) return std::chrono::minutes{0};
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds{parts.tm_gmtoff});
}

}  // namespace

WallClock::WallClock(const Time& time, bool headless, const std::optional<DateTime>& start) : time_(time) {
    if (start) {
        base_ = std::chrono::time_point_cast<Duration>(start->ToUtc());
        offset_ = start->kind == DateTimeKind::Local ? start->offset : std::chrono::minutes{0};
    } else if (headless) {
        base_ = std::chrono::time_point_cast<Duration>(kHeadlessStart);
        offset_ = std::chrono::minutes{0};
    }
    realtimeAtBase_ = time_.RealtimeSinceStartup();
}

WallClock::Duration WallClock::SinceBase() const {
    const std::chrono::duration<double> seconds{time_.RealtimeSinceStartup() - realtimeAtBase_};
    return std::chrono::duration_cast<Duration>(seconds);
}

WallClock::TimePoint WallClock::UtcNow() const {
    if (!base_) return std::chrono::system_clock::now();
    return *base_ + SinceBase();
}

std::chrono::minutes WallClock::UtcOffset() const {
    return offset_ ? *offset_ : SystemZoneOffset(UtcNow());
}

WallClock::LocalTimePoint WallClock::LocalNow() const {
    const TimePoint utc = UtcNow();
    // Looks the zone up for the utc already read; calling UtcOffset() would read the clock again,
    // perhaps across a summer-time change.
    const std::chrono::minutes offset = offset_ ? *offset_ : SystemZoneOffset(utc);
    return LocalTimePoint{utc.time_since_epoch() + offset};
}

std::int64_t WallClock::UnixSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(UtcNow()).time_since_epoch().count();
}

void WallClock::Set(TimePoint utc) {
    base_ = utc;
    realtimeAtBase_ = time_.RealtimeSinceStartup();
}

void WallClock::Advance(Duration step) {
    if (step <= Duration::zero()) return;
    // UtcNow() still counts from the old anchor, so time already run is kept: base 12:00, 30 s run
    // and a 1 h step give a new base of 13:00:30.
    Set(UtcNow() + step);
}

}  // namespace engine
