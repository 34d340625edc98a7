#include "features/daily/DailyScoreManager.hpp"

#include <cmath>
#include <limits>

#include "core/save/IUserPrefs.hpp"
#include "features/daily/DailyModeTimer.hpp"

namespace vorel {

DailyScoreManager::DailyScoreManager(DailyModeTimer& timer, IUserPrefs& saveService)
    : timer_(timer), saveService_(saveService) {}

int DailyScoreManager::CurrentScore() const {
    const float seconds = timer_.GetTime();
    // A float cast to int outside its range is undefined; such a time has no score.
    if (!std::isfinite(seconds) || std::fabs(seconds) >= 2147483520.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

int DailyScoreManager::HighScore() const {
    return saveService_.Get(HighScoreKey, kNoHighScore);
}

}  // namespace vorel
