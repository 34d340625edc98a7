#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class GamePiece;

// At the end of each spawn cycle, with the new held piece (strict firing).
struct PieceSpawnedForPlayerSignal {
    engine::Ref<vorel::GamePiece> GamePiece;
};

}  // namespace vorel
