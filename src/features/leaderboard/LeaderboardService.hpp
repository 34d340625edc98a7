#pragma once
// LeaderboardService: posts scores to the cloud leaderboard. The cloud client
// comes with the leaderboard feature; until then a post fails (false, logged).

#include <string>

#include "engine/di/Lifecycle.hpp"
#include "engine/task/Task.hpp"
#include "gameplay/contracts/ILeaderboardService.hpp"

namespace vorel {

class LeaderboardService final : public ILeaderboardService, public engine::di::IInitializable {
public:
    void Initialize() override {}
    void UpdatePlayerName(const std::string& newName) override;

protected:
    engine::Task<bool> PostScore(std::string boardId, int score) override;
};

}  // namespace vorel
