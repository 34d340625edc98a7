#pragma once
// LevelEndType: how a run ended, as the game analytics report it.

namespace vorel {

enum class LevelEndType {
    Success = 0,
    Fail = 1,
    Restart = 2,
    Quit = 3,
};

// "Success", "Fail", "Restart" or "Quit"; throws std::out_of_range naming "type" for any other value.
const char* ToString(LevelEndType type);

}  // namespace vorel
