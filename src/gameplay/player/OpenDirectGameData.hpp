#pragma once

#include "gameplay/contracts/GameMode.hpp"

namespace vorel {

// A one-shot request, held in memory only, to start a run of GameMode at once after the game scene reloads.
struct OpenDirectGameData {
    bool OpenDirectGame = false;
    vorel::GameMode GameMode = vorel::GameMode::Classic;
};

}  // namespace vorel
