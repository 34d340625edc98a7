// The daily and PvP score managers: their stored bests read as the largest int
// when missing (a lower value is better), and the daily score is the elapsed
// time in whole seconds.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/injection/ContextService.hpp"
#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "features/daily/DailyGameManager.hpp"
#include "features/daily/DailyModeTimer.hpp"
#include "features/daily/DailyScoreManager.hpp"
#include "features/pvp/PvPScoreManager.hpp"
#include "gameplay/contracts/AddDailyLifeSignal.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/player/DataService.hpp"
#include "support/MemoryPrefs.hpp"

namespace vorel::testing {
namespace {

// Both managers are built before the keys are written and still report 95 and 40 afterwards, so
// HighScore() has to follow the preferences; a value kept from construction or from the first read
// would fail.
TEST(ScoreManagerDefaults, MissingBestsReadAsTheLargestIntAndStoredOnesAsStored) {
    MemoryPrefs prefs;
    GameStateHandler handler;
    engine::Time time;
    DailyModeTimer timer(handler, prefs, time, nullptr);
    DailyScoreManager daily(timer, prefs);
    PvPScoreManager pvp(prefs);
    EXPECT_EQ(daily.HighScore(), 2147483647);
    EXPECT_EQ(pvp.HighScore(), 2147483647);
    prefs.Set(DailyScoreManager::HighScoreKey, 95);
    prefs.Set(PvPScoreManager::HighScoreKey, 40);
    EXPECT_EQ(daily.HighScore(), 95);
    EXPECT_EQ(pvp.HighScore(), 40);
}

TEST(ScoreManagerDefaults, DailyScoreIsWholeElapsedSecondsAndNoneForAnInfiniteTimer) {
    MemoryPrefs prefs;
    GameStateHandler handler;
    engine::Time time;
    DailyModeTimer timer(handler, prefs, time, nullptr);
    DailyScoreManager daily(timer, prefs);
    struct Case {
        float seconds;
        int score;
    };
    // The fraction is cut towards zero, so 12.9 gives 12 and -0.5 gives 0, not -1. Infinity and
    // NaN have no int value and converting them is undefined in C++, so the score for them is
    // pinned to the int minimum.
    for (const Case c : {Case{0.0f, 0}, Case{12.9f, 12}, Case{-0.5f, 0},
                         Case{std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
                         Case{std::nanf(""), std::numeric_limits<int>::min()}}) {
        timer.Timer = c.seconds;
        EXPECT_EQ(daily.CurrentScore(), c.score) << c.seconds;
    }
}

// The stored daily time is read as 0 unless it is a finite time within the int range of whole seconds, and
// the daily life is counted down and up without overflow from any stored value.
TEST(DailyStoredNumbers, TheTimeAndTheLifeAtAndPastTheLimits) {
    // The log's stderr output stays off until the last line switches it back on. Only EXPECT
    // checks lie between, so a failed check does not skip that line.
    engine::Log::SetStderr(false);
    MemoryPrefs prefs;
    GameStateHandler handler;
    engine::Time time;
    struct Seconds {
        const char* stored;
        float read;
    };
    // Floats just below 2^31 are 128 apart, so 2147483520 is the largest one that fits an int, and
    // 2147483648 is the first that does not. The quoted NaN is a JSON string, not a number.
    for (const Seconds c : {Seconds{"95.5", 95.5f}, Seconds{"2147483520.0", 2147483520.0f}, Seconds{"1e30", 0.0f},
                            Seconds{"-3.0", 0.0f}, Seconds{R"("NaN")", 0.0f}, Seconds{"2147483648.0", 0.0f}}) {
        SCOPED_TRACE(c.stored);
        prefs.SetText(DailyModeTimer::DailyTimerSaveKey, c.stored);
        DailyModeTimer timer(handler, prefs, time, nullptr);
        timer.Initialize();
        EXPECT_EQ(timer.Timer, c.read);
        timer.Dispose();
    }

    GameDataSO data;
    ContextService context;
    engine::di::SignalBus bus;
    bus.DeclareSignal<AddDailyLifeSignal>();
    DataService dataService(prefs, data, context);
    DailyGameManager manager(prefs, bus, dataService, context);
    constexpr int kMin = std::numeric_limits<int>::min();
    // The life is already at the int minimum, and one less would overflow. It has to stay where it
    // is and count as no life.
    prefs.Set(DailyGameManager::LifeKey, kMin);
    manager.DeleteScoreAndProgress(/*init=*/true);
    EXPECT_EQ(prefs.Get(DailyGameManager::LifeKey, 0), kMin);
    EXPECT_FALSE(manager.HasLife());
    // Adding a life at the int maximum leaves 1, not a wrapped negative count.
    prefs.Set(DailyGameManager::LifeKey, std::numeric_limits<int>::max());
    manager.AddLife();
    EXPECT_EQ(prefs.Get(DailyGameManager::LifeKey, 0), 1);
    engine::Log::SetStderr(true);
}

TEST(ScoreManagerDefaults, PvpScoreAddsUpAndTellsItsListener) {
    MemoryPrefs prefs;
    PvPScoreManager pvp(prefs);
    int told = 0;
    pvp.ScoreUpdated = [&] { ++told; };
    // The listener is called once for each update, and the points add up: 0 + 4 + 6 = 10.
    pvp.UpdateScore(4);
    pvp.UpdateScore(6);
    EXPECT_EQ(pvp.CurrentScore(), 10);
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace vorel::testing
