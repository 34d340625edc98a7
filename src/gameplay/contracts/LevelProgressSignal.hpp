#pragma once

namespace vorel {

// Fired at each experience level-up.
struct LevelProgressSignal {
    int Level = 0;
};

}  // namespace vorel
