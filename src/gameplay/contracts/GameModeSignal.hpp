#pragma once

#include "gameplay/contracts/GameMode.hpp"

namespace vorel {

// Fired on every set of GameService's mode, carrying the mode.
struct GameModeSignal {
    GameMode CurrentMode = GameMode::Classic;
};

}  // namespace vorel
