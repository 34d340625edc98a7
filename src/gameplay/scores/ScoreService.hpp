#pragma once
// ScoreService: the one facade through which the board, combos, popups and
// menus reach the Classic, daily and PvP score managers.

#include "engine/core/Math.hpp"
#include "engine/di/Factory.hpp"
#include "engine/di/MemoryPool.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class ClassicScoreManager;
class DailyScoreManager;
class LeaderboardService;
class PoolableFeedbackScoreText;
class PvPScoreManager;

class ScoreService final {
public:
    using ScoreTextFactory = engine::di::Factory<PoolableFeedbackScoreText>;
    using ScoreTextPool = engine::di::MemoryPool<PoolableFeedbackScoreText>;

    // scoreTexts hands out items of scoreTextPool (the pool the items go back to).
    ScoreService(ScoreTextFactory& scoreTexts, ScoreTextPool& scoreTextPool, ClassicScoreManager& classic,
                 DailyScoreManager& daily, PvPScoreManager& pvp, LeaderboardService& leaderboard);

    // The score of a merge that creates a piece of typeIndex: 2 x typeIndex + 2.
    static int CalculateScore(int typeIndex) { return 2 * typeIndex + 2; }

    int GetCurrentClassicScore() const;
    int GetCurrentDailyScore() const;
    int GetCurrentPvPScore() const;
    int GetClassicHighScore() const;
    int GetDailyHighScore() const;
    int GetPvpHighScore() const;

    // Shows a floating "+earnedScore" over the board at the world position; returns at once (the
    // text plays on by itself and goes back to the pool).
    void SpawnScoreText(engine::Vector3 spawnPosition, int earnedScore);
    // Posts the stored Classic best to the Classic leaderboard; true when the post succeeded.
    engine::Task<bool> TrySendClassicHighScoreToLeaderboard();

    ClassicScoreManager& GetClassicScoreManager() const { return classic_; }
    DailyScoreManager& GetDailyScoreManager() const { return daily_; }
    PvPScoreManager& GetPvPScoreManager() const { return pvp_; }

private:
    ScoreTextFactory& scoreTexts_;
    ScoreTextPool& scoreTextPool_;
    ClassicScoreManager& classic_;
    DailyScoreManager& daily_;
    PvPScoreManager& pvp_;
    LeaderboardService& leaderboard_;
};

}  // namespace vorel
