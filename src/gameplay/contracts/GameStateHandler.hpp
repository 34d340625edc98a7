#pragma once
// GameStateHandler: the run's state and mode, kept in the main scene so both
// survive every reload of the game scene. Only GameService changes them (and
// signals the change); the setters here store without a signal.

#include "engine/di/Lifecycle.hpp"
#include "gameplay/contracts/GameMode.hpp"
#include "gameplay/contracts/GameState.hpp"

namespace vorel {

class GameStateHandler final : public engine::di::IInitializable {
public:
    // The state starts as Ready when the main scene's services initialise; the mode is never reset.
    void Initialize() override { currentGameState_ = GameState::Ready; }

    GameState CurrentGameState() const { return currentGameState_; }
    GameMode CurrentGameMode() const { return currentGameMode_; }
    void SetGameState(GameState state) { currentGameState_ = state; }
    void SetGameMode(GameMode mode) { currentGameMode_ = mode; }

private:
    GameState currentGameState_ = GameState::Ready;
    GameMode currentGameMode_ = GameMode::Classic;
};

}  // namespace vorel
