#pragma once
// PvPScoreManager: the player's running PvP score and the stored PvP best
// (a lower value is better, so a missing best reads as the largest int).

#include <functional>
#include <string_view>

#include "gameplay/contracts/IPvPScoreManager.hpp"

namespace vorel {

class IUserPrefs;

class PvPScoreManager final : public IPvPScoreManager {
public:
    static constexpr std::string_view HighScoreKey = "__PvP__HighScore__Key";
    static constexpr int kNoHighScore = 2147483647;

    explicit PvPScoreManager(IUserPrefs& saveService);

    int CurrentScore() const override { return score_; }
    int HighScore() const override;
    bool IsHighScoreBroke() const override { return false; }

    // Adds to the running score, then tells ScoreUpdated.
    void UpdateScore(int earnedScore) override;
    std::function<void()> ScoreUpdated;

private:
    IUserPrefs& saveService_;
    int score_ = 0;
};

}  // namespace vorel
