/*
 * Logs the scores and names it is given and sends nothing.
 */
#include "features/leaderboard/LeaderboardService.hpp"

#include "engine/core/Log.hpp"

namespace vorel {

engine::Task<bool> LeaderboardService::PostScore(std::string boardId, int score) {
    engine::Log::Warning("LeaderboardService: no cloud leaderboard; score " + std::to_string(score) +
                         " not posted to " + boardId);
    // The co_return is what makes this a coroutine with a Task to hand back, although nothing is
    // awaited.
    co_return false;
}

void LeaderboardService::UpdatePlayerName(const std::string& newName) {
    engine::Log::Warning("LeaderboardService: no cloud leaderboard; name " + newName + " not sent");
}

}  // namespace vorel
