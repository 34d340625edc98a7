#pragma once
// ILeaderboardService: what the game asks of the cloud leaderboard: a score posted to a
// kind's overall board, and the player's new name.

#include <string>
#include <string_view>

#include "engine/task/Task.hpp"

namespace vorel {

// The Classic leaderboard; its overall board is "classic-mode-overall".
struct ClassicModeLeaderboard {
    static constexpr std::string_view OverallBoardId = "classic-mode-overall";
};

class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    // Posts the score to the kind's overall board; true when the post completed.
    template <class TLeaderboard>
    engine::Task<bool> AddScoreOverall(int score) {
        return PostScore(std::string(TLeaderboard::OverallBoardId), score);
    }
    // Renames the player on the leaderboard in the background; a failure is not reported.
    virtual void UpdatePlayerName(const std::string& newName) = 0;

protected:
    virtual engine::Task<bool> PostScore(std::string boardId, int score) = 0;
};

}  // namespace vorel
