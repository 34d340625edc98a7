#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class GamePiece;

// Once per merge that creates a piece, right after it is spawned (tolerant firing). The type
// index travels with it, so listeners that score or count need no piece to read it from.
struct PieceCreatedByMergeSignal {
    engine::Ref<GamePiece> CreatedPiece;
    engine::Vector3 SpawnPosition;
    int TypeIndex = 0;
};

}  // namespace vorel
