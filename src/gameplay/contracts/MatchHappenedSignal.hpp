#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class GamePiece;

// Once per merged piece, before the pieces have finished dying (tolerant firing).
struct MatchHappenedSignal {
    engine::Ref<vorel::GamePiece> GamePiece;
    engine::Vector3 MergePosition;
    int EarnedScore = 0;
};

}  // namespace vorel
