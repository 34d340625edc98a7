/*
 * Gives the game's state, mode and level start enums their fixed texts. The switches have no
 * default, so a compiler can warn when a new enumerator lacks a case; a number outside the enum
 * reaches the last return.
 */
#include "gameplay/contracts/GameState.hpp"

#include "gameplay/contracts/GameMode.hpp"
#include "gameplay/contracts/LevelStartType.hpp"

namespace vorel {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::Ready:
            return "Ready";
        case GameState::Playing:
            return "Playing";
        case GameState::Paused:
            return "Paused";
        case GameState::Won:
            return "Won";
        case GameState::Failed:
            return "Failed";
        case GameState::Skipped:
            return "Skipped";
        case GameState::Quited:
            return "Quited";
        case GameState::Waiting:
            return "Waiting";
    }
    return "Unknown";
}

// Changing one of these texts changes the stored keys that end in it, so data saved under the old
// key would no longer be found.
const char* ToString(GameMode mode) {
    switch (mode) {
        case GameMode::Classic:
            return "Classic";
        case GameMode::DailyChallenge:
            return "DailyChallenge";
        case GameMode::Pvp:
            return "Pvp";
    }
    return "Unknown";
}

// These texts are lower case, and Rewarded gives "rewarded_continue" where the others follow their
// enumerator's name.
const char* ToString(LevelStartType type) {
    switch (type) {
        case LevelStartType::New:
            return "new";
        case LevelStartType::Continue:
            return "continue";
        case LevelStartType::Rewarded:
            return "rewarded_continue";
    }
    return "unknown";
}

}  // namespace vorel
