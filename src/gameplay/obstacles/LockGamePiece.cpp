/*
 * Makes a piece that locks another piece on contact and is used up by doing so. Awake marks the
 * piece with the lock type, draws a lock value and listens for the piece's trigger. On a hit with
 * a suitable piece, the locked prefab of the current theme is created on the target, given the
 * lock value, and this piece dies. Construct has to come before Awake, or no lock value is drawn.
 */
#include "gameplay/obstacles/LockGamePiece.hpp"

#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/components/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/obstacles/LockedBehaviour.hpp"
#include "gameplay/pieces/GamePiece.hpp"

VOREL_INJECTABLE_DEFINE(vorel::LockGamePiece)

namespace vorel {

void LockGamePiece::Construct(GameManager& gameManager, GameDataSO& gameData, engine::SceneManager& scenes) {
    gameManager_ = gameManager;
    gameData_ = &gameData;
    scenes_ = &scenes;
}

GamePiece* LockGamePiece::Piece() {
    // Looked up at first use and kept; while none is found, each call looks again.
    if (!gamePiece_) gamePiece_ = GetComponent<GamePiece>();
    return gamePiece_.Get();
}

void LockGamePiece::Awake() {
    GamePiece* piece = Piece();
    if (!piece) return;
    subscription_ = piece->StartedTriggerHandleAction.AddListener(
        [this](engine::Collider2D& other) { OnHandleTriggerStarted(other); });
    piece->TypeIndex = TypeIndexConstants::Lock;
    if (gameData_) {
        const auto& special = gameData_->SpecialSettings().Data();
        // MinLock inclusive, MaxLock exclusive (MinLock when they are equal).
        lockValue_ = static_cast<float>(engine::Random::Global().Range(special.MinLock, special.MaxLock));
    }
}

void LockGamePiece::OnDestroy() {
    // The listener captures this component, so it has to be dropped before the component goes.
    subscription_.Reset();
}

void LockGamePiece::OnHandleTriggerStarted(engine::Collider2D& other) {
    GamePiece* self = Piece();
    if (!self || !gameData_ || !scenes_ || !other.CompareTag("GamePiece")) return;
    GamePiece* target = other.GetComponent<GamePiece>();
    // The minimum itself can be locked: with a minimum of 3, a piece of type 2 is left alone and
    // one of type 3 is locked.
    if (!target || target == self || !target->IsAlive ||
        target->TypeIndex < gameData_->SpecialSettings().Data().MinimumLockableTypeIndex)
        return;
    engine::Log::Info("On Lock Hit");

    const GamePieceCollectionType theme = gameData_->GetThemeSettings().themeData.collectionType;
    std::string lockedPrefab;
    // The first collection of the current theme decides. If none matches, the name stays empty and
    // the check below stops the lock.
    for (const auto& collection : gameData_->GamePieceCollection) {
        if (collection.CollectionType == theme) {
            lockedPrefab = collection.LockedPrefab;
            break;
        }
    }
    if (lockedPrefab.empty() || !scenes_->HasTemplate(lockedPrefab)) {
        engine::Log::Error("Locked Prefab not found.");
        return;
    }
    engine::GameObject& chainObject = scenes_->Instantiate(lockedPrefab, &target->GetTransform());
    // The chain is a child of the target, so a zero local position centres it there and it moves
    // along with the target.
    chainObject.GetTransform().SetLocalPosition({0, 0, 0});
    auto* chain = chainObject.GetComponent<LockedBehaviour>();
    if (!chain) {
        engine::Log::Error("Locked Prefab not found.");
        // Removes the useless object from the target. This piece stays alive, as it does at the
        // other early returns, so a later contact can try again.
        engine::Destroy(chainObject);
        return;
    }
    chain_ = *chain;
    chain->Init(*target, lockValue_, IsTimeBased);
    const engine::Vector3 at = self->GetTransform().Position();
    // Comes last, once the chain has taken over the lock value, so the piece is spent only on a
    // lock that was made.
    self->Die({at.x, at.y}, true, true).Forget();
}

}  // namespace vorel
