/*
 * Keeps the running score in memory only, adding to it and notifying ScoreUpdated, while the best
 * is read from the preferences on each call.
 */
#include "features/pvp/PvPScoreManager.hpp"

#include "core/save/IUserPrefs.hpp"

namespace vorel {

PvPScoreManager::PvPScoreManager(IUserPrefs& saveService) : saveService_(saveService) {}

int PvPScoreManager::HighScore() const {
    return saveService_.Get(HighScoreKey, kNoHighScore);
}

void PvPScoreManager::UpdateScore(int earnedScore) {
    score_ += earnedScore;
    if (ScoreUpdated) ScoreUpdated();
}

}  // namespace vorel
