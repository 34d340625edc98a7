#pragma once
// LeaderboardService: posts scores to the cloud leaderboard. The cloud client
// comes with the leaderboard feature; until then a post fails (false, logged).

#include <string>
#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

// The Classic leaderboard; its overall board is "classic-mode-overall".
struct ClassicModeLeaderboard {
    static constexpr std::string_view OverallBoardId = "classic-mode-overall";
};

class LeaderboardService final : public engine::di::IInitializable {
public:
    void Initialize() override {}

    // Posts the score to the kind's overall board; true when the post completed.
    template <class TLeaderboard>
    engine::Task<bool> AddScoreOverall(int score) {
        return PostScore(std::string(TLeaderboard::OverallBoardId), score);
    }
    // Renames the player on the leaderboard in the background; a failure is not reported.
    void UpdatePlayerName(const std::string& newName);

private:
    static engine::Task<bool> PostScore(std::string boardId, int score);
};

}  // namespace vorel
