/*
 * Routes finger events to the board. While enabled, it hooks the input's down, update and up
 * events to Touch, Drag and Release, and each of these first asks Accepts whether the event
 * counts. An accepted finger is turned into a world point where a move needs one, and two settings
 * flags choose which board call receives it. Construct has to run before OnEnable, since the hooks
 * are made on the injected input.
 */
#include "gameplay/input/GenericInputBehaviour.hpp"

#include "engine/di/SignalBus.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/pieces/GamePiece.hpp"

VOREL_INJECTABLE_DEFINE(vorel::GenericInputBehaviour)

namespace vorel {

void GenericInputBehaviour::Construct(engine::di::SignalBus& signalBus, GameManager& gameManager,
                                      GameStateHandler& gameStateHandler, GameDataSO& gameData, engine::Input& input) {
    signalBus_ = &signalBus;
    gameManager_ = gameManager;
    gameStateHandler_ = &gameStateHandler;
    gameData_ = &gameData;
    input_ = &input;
}

void GenericInputBehaviour::Awake() {
    mainCamera_ = engine::Camera::Main();
}

void GenericInputBehaviour::OnEnable() {
    if (!input_) return;
    onDown_ = input_->OnFingerDown([this](const engine::Finger& f) { Touch(f); });
    onUpdate_ = input_->OnFingerUpdate([this](const engine::Finger& f) { Drag(f); });
    onUp_ = input_->OnFingerUp([this](const engine::Finger& f) { Release(f); });
}

void GenericInputBehaviour::OnDisable() {
    // The callbacks capture a raw this, so the handles are emptied here and made afresh by the
    // next OnEnable.
    onDown_ = {};
    onUpdate_ = {};
    onUp_ = {};
}

bool GenericInputBehaviour::Accepts(const engine::Finger& finger) const {
    // gameManager_ is tested before the next line reads through it. Passing also shows that
    // Construct has run, so callers use gameData_ and signalBus_ unchecked.
    if (finger.IsOverGui || !gameManager_ || !gameStateHandler_) return false;
    if (!gameManager_->SpawnedGamePiece) return false;
    return gameStateHandler_->CurrentGameState() == GameState::Playing;
}

engine::Vector3 GenericInputBehaviour::WorldPosition(const engine::Finger& finger) const {
    if (!mainCamera_) return {finger.ScreenPosition.x, finger.ScreenPosition.y, kFingerDepth};
    const engine::Vector2 world = mainCamera_->ScreenToWorldPoint(finger.ScreenPosition);
    // A camera at z -10 gives z 0.
    return {world.x, world.y, mainCamera_->GetTransform().Position().z + kFingerDepth};
}

void GenericInputBehaviour::Touch(const engine::Finger& finger) {
    if (!Accepts(finger)) return;
    const engine::Vector3 position = WorldPosition(finger);
    const GameSettingsData& settings = gameData_->GameSettings().Data();
    gameManager_->TryMoveSpawnedGamePiece(position);
    // With both flags off, Drag does nothing, so the touch alone places the piece.
    if (!settings.PositionDirectSet && !settings.IsOffsetMovement) gameManager_->NoDragDirectSet(position);
    signalBus_->Fire(FallEmojiSignal{});
}

void GenericInputBehaviour::Drag(const engine::Finger& finger) {
    if (!Accepts(finger)) return;
    const GameSettingsData& settings = gameData_->GameSettings().Data();
    // PositionDirectSet wins when both flags are set.
    if (settings.PositionDirectSet) {
        gameManager_->TryMoveSpawnedGamePiece(WorldPosition(finger));
    } else if (settings.IsOffsetMovement) {
        gameManager_->TryMoveWithDragDelta(finger.ScreenDelta().x, WorldPosition(finger));
    }
}

void GenericInputBehaviour::Release(const engine::Finger& finger) {
    if (!Accepts(finger)) return;
    // A skip kills the held piece in place while the finger may still be down: dropping it then
    // would throw a dying piece onto the board.
    GamePiece* held = gameManager_->SpawnedGamePiece.Get();
    // Accepts has just found a held piece, so held is not null here.
    if (held->IsReleased || held->IsDying()) return;
    gameManager_->TryReleaseSpawnedGamePiece();
}

}  // namespace vorel
