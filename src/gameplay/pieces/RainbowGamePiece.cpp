/*
 * Lets a piece take the type of an ordinary living piece it touches, then asks the board to merge
 * the two. Awake marks the piece as a rainbow and listens to its handle trigger, and the trigger
 * handler does the rest. Without a board from Construct the type still changes, but no merge is
 * requested.
 */
#include "gameplay/pieces/RainbowGamePiece.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/components/Collider2D.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/pieces/GamePiece.hpp"

VOREL_INJECTABLE_DEFINE(vorel::RainbowGamePiece)

namespace vorel {

void RainbowGamePiece::Construct(IGamePieceBoard& board) {
    board_ = &board;
}

GamePiece* RainbowGamePiece::Piece() {
    if (!gamePiece_) gamePiece_ = GetComponent<GamePiece>();
    return gamePiece_.Get();
}

void RainbowGamePiece::Awake() {
    GamePiece* piece = Piece();
    if (!piece) return;
    subscription_ = piece->StartedTriggerHandleAction.AddListener(
        [this](engine::Collider2D& other) { OnHandleTriggerStarted(other); });
    piece->TypeIndex = TypeIndexConstants::Rainbow;
}

void RainbowGamePiece::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    subscription_.Reset();
}

void RainbowGamePiece::OnHandleTriggerStarted(engine::Collider2D& other) {
    if (!other.CompareTag("GamePiece")) return;
    GamePiece* target = other.GetComponent<GamePiece>();
    GamePiece* self = Piece();
    // The rainbow takes only ordinary types (an obstacle has no next type).
    if (!target || !self || !target->IsAlive || target->TypeIndex < 0) return;
    engine::Log::Info("On Rainbow Hit");
    // Copied before the request, so the board receives two pieces of equal type.
    self->TypeIndex = target->TypeIndex;
    if (board_) board_->RequestMerge({engine::Ref<GamePiece>(*self), engine::Ref<GamePiece>(*target)});
}

}  // namespace vorel
