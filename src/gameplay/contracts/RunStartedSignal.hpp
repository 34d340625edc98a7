#pragma once

#include "gameplay/contracts/GameMode.hpp"
#include "gameplay/contracts/LevelStartType.hpp"

namespace vorel {

// Fired by the game flow as each run starts, after the mode is set and before anything is shown;
// the game analytics report the level start from it.
struct RunStartedSignal {
    vorel::GameMode GameMode = vorel::GameMode::Classic;
    LevelStartType StartType = LevelStartType::New;
};

}  // namespace vorel
