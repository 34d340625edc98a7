#pragma once
// ScoreService: the one facade through which the board, combos, popups and
// menus reach the Classic, daily and PvP score managers. The daily and PvP
// managers belong to their features; the composition root binds them as
// IScoreManager under the ids "Daily" and "PvP" and hands them in by those ids.

#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/di/Factory.hpp"
#include "engine/di/MemoryPool.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class ClassicScoreManager;
class ILeaderboardService;
class IPvPScoreManager;
class IScoreManager;
class PoolableFeedbackScoreText;

class ScoreService final {
public:
    using ScoreTextFactory = engine::di::Factory<PoolableFeedbackScoreText>;
    using ScoreTextPool = engine::di::MemoryPool<PoolableFeedbackScoreText>;
    // The ids the score managers are bound under.
    static constexpr std::string_view kDailyId = "Daily";
    static constexpr std::string_view kPvPId = "PvP";

    // scoreTexts hands out items of scoreTextPool (the pool the items go back to).
    ScoreService(ScoreTextFactory& scoreTexts, ScoreTextPool& scoreTextPool, ClassicScoreManager& classic,
                 IScoreManager& daily, IPvPScoreManager& pvp, ILeaderboardService& leaderboard);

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
    IScoreManager& GetDailyScoreManager() const { return daily_; }
    IPvPScoreManager& GetPvPScoreManager() const { return pvp_; }

private:
    ScoreTextFactory& scoreTexts_;
    ScoreTextPool& scoreTextPool_;
    ClassicScoreManager& classic_;
    IScoreManager& daily_;
    IPvPScoreManager& pvp_;
    ILeaderboardService& leaderboard_;
};

}  // namespace vorel
