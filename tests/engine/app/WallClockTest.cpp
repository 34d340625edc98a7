// The wall clock: one calendar for every date rule, set and stepped by tests,
// following the virtual frames headless.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/app/Application.hpp"
#include "engine/app/WallClock.hpp"
#include "support/TempFolder.hpp"

namespace {

using namespace std::chrono;
using engine::WallClock;

WallClock::TimePoint Utc(const char* iso) {
    return time_point_cast<WallClock::Duration>(engine::DateTime::FromIsoText(iso)->ToUtc());
}

std::string Text(WallClock::TimePoint utc) {
    return engine::DateTime::FromUtc(time_point_cast<engine::DateTime::Ticks>(utc)).ToIsoText();
}

std::string Text(WallClock::LocalTimePoint local) {
    return engine::DateTime::FromUtc(
               sys_time<engine::DateTime::Ticks>{duration_cast<engine::DateTime::Ticks>(local.time_since_epoch())})
        .ToIsoText()
        .substr(0, 19);
}

// Frames of exactly 1/60 s, as the headless application runs them.
void RunFrames(engine::Time& time, int frames) {
    for (int i = 0; i < frames; ++i) time.BeginFrame(1.0 / 60.0, time.RealtimeSinceStartup() + 1.0 / 60.0);
}

TEST(WallClock, HeadlessStartsAtAFixedMomentAndFollowsTheVirtualFrames) {
    engine::Time time;
    WallClock clock(time, /*headless*/ true, std::nullopt);
    EXPECT_FALSE(clock.FollowsSystemClock());
    EXPECT_EQ(Text(clock.UtcNow()), "2025-01-01T00:00:00Z");
    EXPECT_EQ(clock.UtcOffset(), minutes{0});  // whatever the machine's zone
    EXPECT_EQ(clock.UnixSeconds(), 1735689600);

    RunFrames(time, 90);
    EXPECT_EQ(clock.UnixSeconds(), 1735689601);  // 1.5 s, rounded down
    EXPECT_NEAR(duration<double>(clock.UtcNow() - Utc("2025-01-01T00:00:00Z")).count(), 1.5, 1e-6);
    time.SetTimeScale(0);  // a paused game does not stop the calendar
    RunFrames(time, 30);
    EXPECT_NEAR(duration<double>(clock.UtcNow() - Utc("2025-01-01T00:00:00Z")).count(), 2.0, 1e-6);
}

TEST(WallClock, NowWithAnOffsetGivesUtcAndLocalTime) {
    engine::Time time;
    WallClock clock(time, /*headless*/ false, engine::DateTime::FromIsoText("2025-03-01T23:30:00+02:00"));
    EXPECT_FALSE(clock.FollowsSystemClock());
    EXPECT_EQ(Text(clock.UtcNow()), "2025-03-01T21:30:00Z");
    EXPECT_EQ(Text(clock.LocalNow()), "2025-03-01T23:30:00");
    EXPECT_EQ(clock.UtcOffset(), hours{2});

    // 31 minutes on, the local day has turned and the UTC day has not.
    RunFrames(time, 60 * 60 * 31);
    EXPECT_EQ(floor<days>(clock.LocalNow()).time_since_epoch(), (sys_days{2025y / 3 / 2}).time_since_epoch());
    EXPECT_EQ(floor<days>(clock.UtcNow()), sys_days{2025y / 3 / 1});
}

TEST(WallClock, TestsSetAndStepIt) {
    engine::Time time;
    WallClock clock(time, /*headless*/ true, std::nullopt);
    RunFrames(time, 10);
    clock.Set(Utc("2024-02-28T23:00:00Z"));
    EXPECT_EQ(Text(clock.UtcNow()), "2024-02-28T23:00:00Z");  // at once, mid-frame
    RunFrames(time, 60);
    EXPECT_EQ(Text(clock.UtcNow()), "2024-02-28T23:00:01Z");

    clock.Advance(hours{25});
    EXPECT_EQ(Text(clock.UtcNow()), "2024-03-01T00:00:01Z");  // across the leap day
    clock.Advance(-hours{48});
    clock.Advance(WallClock::Duration::zero());
    EXPECT_EQ(Text(clock.UtcNow()), "2024-03-01T00:00:01Z");

    clock.SetUtcOffset(minutes{-300});
    EXPECT_EQ(Text(clock.LocalNow()), "2024-02-29T19:00:01");
    clock.Set(Utc("2024-01-01T00:00:00Z"));  // Set may go back
    EXPECT_EQ(Text(clock.UtcNow()), "2024-01-01T00:00:00Z");
}

// Sets TZ for the life of the object.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(WallClock, WindowedItReadsTheSystemClockAndZoneUntilSet) {
    ScopedZone zone("XYZ-3");  // three hours east of UTC, no summer time
    engine::Time time;
    WallClock clock(time, /*headless*/ false, std::nullopt);
    EXPECT_TRUE(clock.FollowsSystemClock());
    const auto before = system_clock::now();
    const auto now = clock.UtcNow();
    EXPECT_LE(before, now);
    EXPECT_LE(now, system_clock::now());
    EXPECT_EQ(clock.UtcOffset(), hours{3});
    EXPECT_NEAR(duration<double>(clock.LocalNow().time_since_epoch() - clock.UtcNow().time_since_epoch()).count(),
                3 * 3600, 1);

    clock.Set(Utc("2025-06-01T12:00:00Z"));
    EXPECT_FALSE(clock.FollowsSystemClock());
    EXPECT_EQ(Text(clock.LocalNow()), "2025-06-01T15:00:00");  // the zone still applies
}

TEST(WallClock, TheApplicationTakesItsStartFromTheCommandLine) {
    testing_files::TempFolder folder("vorel-wallclock");
    auto parsed = engine::CommandLine::Parse(
        {"--headless", "--data-dir", folder.Path().string(), "--now", "2025-12-31T23:59:59+01:00"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    {
        engine::Application app(parsed.Options);
        WallClock& clock = app.GetWallClock();
        EXPECT_EQ(Text(clock.LocalNow()), "2025-12-31T23:59:59");
        app.RunFrames(61);  // a frame past the second, clear of rounding in the sum of frame times
        EXPECT_EQ(Text(clock.LocalNow()), "2026-01-01T00:00:00");
        EXPECT_EQ(floor<seconds>(clock.UtcNow()), Utc("2025-12-31T23:00:00Z"));
    }
}

}  // namespace
