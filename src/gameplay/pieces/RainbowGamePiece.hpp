#pragma once
// RainbowGamePiece: takes the type of the first alive piece it touches and
// merges with it.

#include <cstdint>

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "gameplay/pieces/IGamePieceBoard.hpp"
#include "gameplay/pieces/SpecialGamePiece.hpp"

namespace engine {
class Collider2D;
}

namespace vorel {

class GamePiece;

class RainbowGamePiece final : public SpecialGamePiece, public Injectable<RainbowGamePiece> {
public:
    void Construct(IGamePieceBoard& board);
    void OnHandleTriggerStarted(engine::Collider2D& other);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GamePiece* Piece();

    IGamePieceBoard* board_ = nullptr;
    engine::Ref<GamePiece> gamePiece_;
    engine::HookHandle subscription_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::RainbowGamePiece)
