#pragma once
// DailyScoreManager: the daily challenge's score is its elapsed time (a lower
// time is better, so a missing best reads as the largest int).

#include <string_view>

#include "gameplay/contracts/IScoreManager.hpp"

namespace vorel {

class DailyModeTimer;
class IUserPrefs;

class DailyScoreManager final : public IScoreManager {
public:
    static constexpr std::string_view HighScoreKey = "__DailyHighScore__Key";
    static constexpr int kNoHighScore = 2147483647;

    DailyScoreManager(DailyModeTimer& timer, IUserPrefs& saveService);

    // Whole elapsed seconds of the daily run; the lowest int when the timer holds no finite time.
    int CurrentScore() const override;
    int HighScore() const override;
    bool IsHighScoreBroke() const override { return false; }

private:
    DailyModeTimer& timer_;
    IUserPrefs& saveService_;
};

}  // namespace vorel
