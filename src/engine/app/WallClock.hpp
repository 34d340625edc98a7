#pragma once
// WallClock: the engine's one calendar clock, UTC and local. Every rule that
// needs the date (daily lives, rewards, notifications, first-open time) reads
// it, never the system clock, so tests and headless runs can set the day.
//   Source   windowed, the system clock until something sets the clock. Headless,
//            with --now, or after Set or Advance: a start moment plus the frame
//            clock's realtime since then; headless that realtime is virtual
//            (1/60 s a frame), so a run reads the same dates on every machine.
//   Start    headless without --now: kHeadlessStart. --now gives the moment.
//   Frames   following the frame clock, the reading changes only when a frame
//            begins: every read within one frame gives the same moment.
//   Local    UTC plus UtcOffset(): the system zone's offset (summer time
//            included) while the clock follows the system or the zone was
//            never given; a fixed offset from --now (Z or no zone: 0), from
//            SetUtcOffset, or 0 headless, so a headless run's local day does
//            not depend on the machine's zone either.
//   Setting  Set and Advance take effect at once, mid-frame too; the clock then
//            goes on from there with the frames. Advance never goes back.

#include <chrono>
#include <optional>

#include "engine/json/DateTime.hpp"

namespace engine {

class Time;

// UTC and local "now" for every date rule of the game.
class WallClock {
public:
    using Duration = std::chrono::system_clock::duration;
    using TimePoint = std::chrono::system_clock::time_point;  // UTC
    using LocalTimePoint = std::chrono::local_time<Duration>;

    // Where a headless run's calendar starts without --now.
    static constexpr std::chrono::sys_days kHeadlessStart{std::chrono::year{2025} / 1 / 1};

    // time must outlive the clock; start is --now.
    WallClock(const Time& time, bool headless, const std::optional<DateTime>& start);

    TimePoint UtcNow() const;
    LocalTimePoint LocalNow() const;
    // Local minus UTC at the current moment.
    std::chrono::minutes UtcOffset() const;
    // Whole seconds since 1970-01-01T00:00:00Z, rounded down.
    std::int64_t UnixSeconds() const;

    // From now on the clock reads utc, then runs on with the frames.
    void Set(TimePoint utc);
    // Steps the clock forward (a negative step is ignored).
    void Advance(Duration step);
    // Fixes the local zone's offset.
    void SetUtcOffset(std::chrono::minutes offset) { offset_ = offset; }
    bool FollowsSystemClock() const { return !base_.has_value(); }

private:
    Duration SinceBase() const;

    const Time& time_;
    std::optional<TimePoint> base_;  // none: the system clock
    double realtimeAtBase_ = 0;
    std::optional<std::chrono::minutes> offset_;  // none: the system zone's
};

}  // namespace engine
