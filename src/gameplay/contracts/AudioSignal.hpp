#pragma once
// AudioSignal: asks the game's sound manager for an effect. Pieces fire
// FirstTouch; the board fires the other three.

namespace vorel {

enum class AudioSignalType { Merge = 0, FirstTouch = 1, LastItemMerge = 2, ReleaseItem = 3 };

struct AudioSignal {
    vorel::AudioSignalType AudioSignalType = vorel::AudioSignalType::Merge;
};

}  // namespace vorel
