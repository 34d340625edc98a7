#pragma once
// INextGamePieceUI: what the board's spawn loop needs of the next-piece
// preview: the shrink-away it awaits before spawning the held piece. The
// preview widget implements it and registers itself with SetNextGamePieceUI.

#include "engine/task/Task.hpp"

namespace vorel {

class INextGamePieceUI {
public:
    virtual ~INextGamePieceUI() = default;
    virtual engine::Task<> MoveToSpawnPointAsync() = 0;
};

}  // namespace vorel
