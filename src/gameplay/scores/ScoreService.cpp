/*
 * Holds no score of its own: each getter asks the Classic, daily or PvP manager at the moment of
 * the call. It also launches the floating texts, taking one from the factory, tying it to the
 * pool, placing it and letting it play unawaited. All collaborators are held by reference and must
 * outlive the service.
 */
#include "gameplay/scores/ScoreService.hpp"

#include <memory>
#include <string>

#include "core/save/IUserPrefs.hpp"
#include "gameplay/contracts/ILeaderboardService.hpp"
#include "gameplay/contracts/IPvPScoreManager.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/PoolableFeedbackScoreText.hpp"

namespace vorel {

ScoreService::ScoreService(ScoreTextFactory& scoreTexts, ScoreTextPool& scoreTextPool, ClassicScoreManager& classic,
                           IScoreManager& daily, IPvPScoreManager& pvp, ILeaderboardService& leaderboard)
    : scoreTexts_(scoreTexts),
      scoreTextPool_(scoreTextPool),
      classic_(classic),
      daily_(daily),
      pvp_(pvp),
      leaderboard_(leaderboard) {}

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
    std::shared_ptr<PoolableFeedbackScoreText> text = scoreTexts_.Create();
    // Only while the scene closes can the pool hold a text whose object is already gone.
    if (!PoolableFeedbackScoreText::IsAlive(text)) return;
    // Linked before playing, since PlayAsync may dispose the text at once and Dispose needs the
    // pool to return it.
    text->OnSpawned(scoreTextPool_);
    // Placed before playing, because PlayAsync adds its spawn offset to this position.
    text->SetWorldPosition(spawnPosition);
    text->PlayAsync(std::to_string(earnedScore)).Forget();
}

engine::Task<bool> ScoreService::TrySendClassicHighScoreToLeaderboard() {
    // Sends the stored best, so a record in a run still being played is left out until that run
    // fails and SaveScore stores it.
    return leaderboard_.AddScoreOverall<ClassicModeLeaderboard>(classic_.HighScore());
}

}  // namespace vorel
