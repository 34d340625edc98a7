#pragma once
// IGamePieceBoard: what a piece asks of the board it lies on: a merge with a partner of
// its type, and leaving the board's list when it goes. The board implements it, so the
// pieces need nothing of the board's own module.

#include <vector>

#include "engine/scene/Ref.hpp"

namespace vorel {

class GamePiece;

class IGamePieceBoard {
public:
    virtual ~IGamePieceBoard() = default;
    // The pieces stop being alive at once; the merge runs after the contact dispatch.
    virtual void RequestMerge(std::vector<engine::Ref<GamePiece>> pieces) = 0;
    // Removes a piece from the board's list (its death, or its destruction with the scene).
    virtual void RemoveGamePiece(const GamePiece& piece) = 0;
};

}  // namespace vorel
