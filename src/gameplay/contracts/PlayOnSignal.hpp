#pragma once

#include "gameplay/contracts/GameMode.hpp"

namespace vorel {

// Fired after a rewarded play-on resumes a failed run.
struct PlayOnSignal {
    vorel::GameMode GameMode = vorel::GameMode::Classic;
};

}  // namespace vorel
