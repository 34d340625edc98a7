#pragma once

#include "gameplay/contracts/GameState.hpp"

namespace vorel {

// Fired on every set of GameService's state (also to the same value): the new state and the one before.
struct GameStateSignal {
    vorel::GameState GameState = vorel::GameState::Ready;
    vorel::GameState PrevGameState = vorel::GameState::Ready;
};

}  // namespace vorel
