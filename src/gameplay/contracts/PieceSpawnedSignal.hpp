#pragma once

namespace vorel {

// At every piece creation (tolerant firing).
struct PieceSpawnedSignal {
    int PieceID = 0;
};

}  // namespace vorel
