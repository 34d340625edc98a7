#pragma once
// GameMode: which game the board is playing.

namespace vorel {

enum class GameMode {
    Classic = 0,
    DailyChallenge = 1,
    Pvp = 2,
};

// "Classic", "DailyChallenge" or "Pvp"; stored keys end in it.
const char* ToString(GameMode mode);

}  // namespace vorel
