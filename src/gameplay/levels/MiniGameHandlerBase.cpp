/*
 * Runs one mini-game's life: Initialize binds the level handler and the mini-game, StartMiniGame
 * opens play, and CompleteMiniGame closes it. Two flags make the start and the completion one-way,
 * since nothing here clears them. Derived classes add their own work through the Init,
 * MiniGameStarted and MiniGameCompleted hooks.
 */
#include "gameplay/levels/MiniGameHandlerBase.hpp"

#include <stdexcept>

#include "core/appservices/VirtualCamera.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/levels/ILevelHandler.hpp"

namespace vorel {

void MiniGameHandlerCore::Initialize(ILevelHandler& levelHandler, MiniGameBase& miniGame) {
    if (!IsOfMiniGameKind(miniGame)) {
        throw std::invalid_argument(levellog::ShortTypeName(typeid(*this)) + " cannot play the mini-game " +
                                    miniGame.MiniGameID() + ": it is a " + levellog::ShortTypeName(typeid(miniGame)) +
                                    ", not a " + MiniGameKindName());
    }
    levelHandler_ = engine::Ref<ILevelHandler>(levelHandler);
    miniGame_ = miniGame.shared_from_this();
    // Runs last so that an override of Init can already use the level handler and the mini-game.
    Init();
}

void MiniGameHandlerCore::StartMiniGame() {
    if (isStarted_) return;
    // Set before the event, so a listener that calls StartMiniGame again returns at once.
    isStarted_ = true;
    onMiniGameStart_.Invoke(*this);
    MiniGameStarted();
    SetCameraState(true);
    SetEnabled(true);
}

void MiniGameHandlerCore::CompleteMiniGame(bool isFail) {
    if (isComplete_) return;
    isComplete_ = true;
    // The handler's own hook runs before the listeners here, the reverse of the order at the
    // start.
    MiniGameCompleted(isFail);
    onMiniGameComplete_.Invoke(*this, isFail);
    SetCameraState(false);
    SetEnabled(false);
}

void MiniGameHandlerCore::SetActiveState(bool isActive) {
    GetGameObject().SetActive(isActive);
}

bool MiniGameHandlerCore::IsActive() const {
    return GetGameObject().ActiveSelf();
}

void MiniGameHandlerCore::SetCameraState(bool isEnabled) {
    if (VirtualCamera* camera = virtualCamera.Get()) camera->SetEnabled(isEnabled);
}

void MiniGameHandlerCore::LogStep(std::string_view step, std::optional<bool> isFail, engine::Color colour) const {
    levellog::Line(typeid(*this), step, miniGame_ ? miniGame_->MiniGameID() : miniGameID, isFail, colour);
}

}  // namespace vorel
