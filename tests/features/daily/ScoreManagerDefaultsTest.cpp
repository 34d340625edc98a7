// The daily and PvP score managers: their stored bests read as the largest int
// when missing (a lower value is better), and the daily score is the elapsed
// time in whole seconds.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MemoryPrefs.hpp"
#include "engine/app/Time.hpp"
#include "features/daily/DailyModeTimer.hpp"
#include "features/daily/DailyScoreManager.hpp"
#include "features/pvp/PvPScoreManager.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"

namespace vorel::testing {
namespace {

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
    for (const Case c : {Case{0.0f, 0}, Case{12.9f, 12}, Case{-0.5f, 0},
                         Case{std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
                         Case{std::nanf(""), std::numeric_limits<int>::min()}}) {
        timer.Timer = c.seconds;
        EXPECT_EQ(daily.CurrentScore(), c.score) << c.seconds;
    }
}

TEST(ScoreManagerDefaults, PvpScoreAddsUpAndTellsItsListener) {
    MemoryPrefs prefs;
    PvPScoreManager pvp(prefs);
    int told = 0;
    pvp.ScoreUpdated = [&] { ++told; };
    pvp.UpdateScore(4);
    pvp.UpdateScore(6);
    EXPECT_EQ(pvp.CurrentScore(), 10);
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace vorel::testing
