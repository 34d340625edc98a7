#pragma once
// LevelStartType: how a run starts, as the game analytics report it.

namespace vorel {

enum class LevelStartType {
    New = 0,
    Continue = 1,
    Rewarded = 2,
};

// "new", "continue" or "rewarded_continue".
const char* ToString(LevelStartType type);

}  // namespace vorel
