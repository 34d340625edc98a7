#pragma once
// BoardTestKit: small steps the board's tests share on the headless game.

#include "support/HeadlessGame.hpp"

namespace vorel::testing {

// A piece placed on the board, alive, as a restore puts it.
inline GamePiece& Place(HeadlessGame& game, int type, engine::Vector2 at) {
    GamePiece* p = game.Board().SpawnNewGamePiece(type, at, true);
    EXPECT_NE(p, nullptr);
    p->IsAlive = true;
    return *p;
}

}  // namespace vorel::testing
