#pragma once

#include "gameplay/flow/GameMode.hpp"

namespace vorel {

// Fired on every set of GameService's mode, carrying the mode.
struct GameModeSignal {
    GameMode CurrentMode = GameMode::Classic;
};

}  // namespace vorel
