#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class GamePiece;

// Once per merge that creates a piece, right after it is spawned (tolerant firing).
struct PieceCreatedByMergeSignal {
    engine::Ref<GamePiece> CreatedPiece;
    engine::Vector3 SpawnPosition;
};

}  // namespace vorel
