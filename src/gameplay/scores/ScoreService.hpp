#pragma once
// ScoreService: the one facade through which the board, combos, popups and
// menus reach the Classic, daily and PvP score managers.

#include "engine/core/Math.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class ClassicScoreManager;
class DailyScoreManager;
class LeaderboardService;
class PvPScoreManager;

class ScoreService final {
public:
    ScoreService(ClassicScoreManager& classic, DailyScoreManager& daily, PvPScoreManager& pvp,
                 LeaderboardService& leaderboard);

    // The score of a merge that creates a piece of typeIndex: 2 x typeIndex + 2.
    static int CalculateScore(int typeIndex) { return 2 * typeIndex + 2; }

    int GetCurrentClassicScore() const;
    int GetCurrentDailyScore() const;
    int GetCurrentPvPScore() const;
    int GetClassicHighScore() const;
    int GetDailyHighScore() const;
    int GetPvpHighScore() const;

    // Shows a floating "+earnedScore" at the position; returns at once. Until the floating text
    // template exists it logs the score at debug.
    void SpawnScoreText(engine::Vector3 spawnPosition, int earnedScore);
    // Posts the stored Classic best to the Classic leaderboard; true when the post succeeded.
    engine::Task<bool> TrySendClassicHighScoreToLeaderboard();

    ClassicScoreManager& GetClassicScoreManager() const { return classic_; }
    DailyScoreManager& GetDailyScoreManager() const { return daily_; }
    PvPScoreManager& GetPvPScoreManager() const { return pvp_; }

private:
    ClassicScoreManager& classic_;
    DailyScoreManager& daily_;
    PvPScoreManager& pvp_;
    LeaderboardService& leaderboard_;
};

}  // namespace vorel
