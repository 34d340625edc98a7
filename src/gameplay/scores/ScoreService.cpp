#include "gameplay/scores/ScoreService.hpp"

#include <string>

#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"
#include "features/daily/DailyScoreManager.hpp"
#include "features/leaderboard/LeaderboardService.hpp"
#include "features/pvp/PvPScoreManager.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"

namespace vorel {

ScoreService::ScoreService(ClassicScoreManager& classic, DailyScoreManager& daily, PvPScoreManager& pvp,
                           LeaderboardService& leaderboard)
    : classic_(classic), daily_(daily), pvp_(pvp), leaderboard_(leaderboard) {}

int ScoreService::GetCurrentClassicScore() const {
    return classic_.CurrentScore();
}
int ScoreService::GetCurrentDailyScore() const {
    return daily_.CurrentScore();
}
int ScoreService::GetCurrentPvPScore() const {
    return pvp_.CurrentScore();
}
int ScoreService::GetClassicHighScore() const {
    return classic_.HighScore();
}
int ScoreService::GetDailyHighScore() const {
    return daily_.HighScore();
}
int ScoreService::GetPvpHighScore() const {
    return pvp_.HighScore();
}

void ScoreService::SpawnScoreText(engine::Vector3 spawnPosition, int earnedScore) {
    engine::Log::Debug("ScoreService: +" + std::to_string(earnedScore) + " at (" + std::to_string(spawnPosition.x) +
                       ", " + std::to_string(spawnPosition.y) + ")");
}

engine::Task<bool> ScoreService::TrySendClassicHighScoreToLeaderboard() {
    return leaderboard_.AddScoreOverall<ClassicModeLeaderboard>(classic_.HighScore());
}

}  // namespace vorel
