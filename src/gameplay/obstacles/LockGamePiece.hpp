#pragma once
// LockGamePiece: the lock obstacle (type Lock). Dropped onto a large enough
// alive piece, it puts its chain (the theme's LockedPrefab with a
// LockedBehaviour) on that piece and vanishes; otherwise it stays on the board
// as an ordinary body.

#include <cstdint>

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "gameplay/pieces/SpecialGamePiece.hpp"

namespace engine {
class Collider2D;
class SceneManager;
}  // namespace engine

namespace vorel {

class GameDataSO;
class GameManager;
class GamePiece;
class LockedBehaviour;

// The lock obstacle; see the top of this file.
class LockGamePiece final : public SpecialGamePiece, public Injectable<LockGamePiece> {
public:
    void Construct(GameManager& gameManager, GameDataSO& gameData, engine::SceneManager& scenes);

    // Template value: the chain counts seconds instead of drops.
    bool IsTimeBased = false;

    // Every newly handled contact of the alive lock, before the merge rule.
    void OnHandleTriggerStarted(engine::Collider2D& other);

    float LockValue() const { return lockValue_; }
    // The chain this lock made, while it exists.
    LockedBehaviour* Chain() const { return chain_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GamePiece* Piece();

    engine::Ref<GameManager> gameManager_;
    GameDataSO* gameData_ = nullptr;
    engine::SceneManager* scenes_ = nullptr;
    engine::Ref<GamePiece> gamePiece_;
    engine::Ref<LockedBehaviour> chain_;
    engine::HookHandle subscription_;
    float lockValue_ = 0;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::LockGamePiece)
