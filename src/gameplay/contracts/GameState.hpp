#pragma once
// GameState: the state of one run of the board, numbered as stored and signalled.

namespace vorel {

enum class GameState {
    Ready = 0,
    Playing = 1,
    Paused = 2,
    Won = 3,
    Failed = 4,
    Skipped = 5,
    Quited = 6,
    Waiting = 7,
};

const char* ToString(GameState state);

}  // namespace vorel
