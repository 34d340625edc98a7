#pragma once
// GameService: the run's state machine and mode switch. It owns no state: both
// live in the main scene's GameStateHandler, so they survive reloads of the game
// scene. Every set goes out on the signal bus before the setter returns. The
// service shows the panels of each step (by class name: their classes stand above
// it) and starts, restarts and ends runs. The board reports itself ready to it
// (IGameFlow) and is deployed by it; popups pause and resume the run through it
// (IPopupPause).

#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "gameplay/contracts/GameMode.hpp"
#include "gameplay/contracts/GameState.hpp"
#include "gameplay/contracts/IGameBoard.hpp"
#include "gameplay/contracts/LevelStartType.hpp"
#include "ui/panels/IPopupPause.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class ClassicModeTimer;
class DataService;
class GameDataSO;
class GameStateHandler;
class IUserPrefs;
class PanelService;
class SceneService;

class GameService final : public IGameFlow,
                          public IPopupPause,
                          public engine::di::IInitializable,
                          public engine::di::IDisposable {
public:
    static constexpr std::string_view SaveKeyPrefix = "Vorel.GameService.";
    // StartGame waits at most this long (unscaled seconds) for the board to report ready, then
    // logs an error and gives up instead of leaving the run hanging.
    static constexpr double kBoardReadyTimeoutSeconds = 10.0;

    GameService(engine::di::SignalBus& signalBus, DataService& dataService, SceneService& sceneService,
                GameStateHandler& gameStateHandler, PanelService& panelService, IUserPrefs& saveService,
                ClassicModeTimer& classicModeTimer, GameDataSO& gameData);

    // ---- State and mode ----
    GameState CurrentGameState() const;
    // Stores the state, then fires GameStateSignal(new, previous), also when it does not change.
    void SetCurrentGameState(GameState state);
    GameMode CurrentGameMode() const;
    // Stores the mode, then fires GameModeSignal, on every set.
    void SetCurrentGameMode(GameMode mode);

    bool IsGamePlaying() const { return CurrentGameState() == GameState::Playing; }
    bool IsGamePaused() const { return CurrentGameState() == GameState::Paused; }
    bool IsGameWon() const { return CurrentGameState() == GameState::Won; }
    bool IsGameFailed() const { return CurrentGameState() == GameState::Failed; }
    bool IsGameSkipped() const { return CurrentGameState() == GameState::Skipped; }
    bool IsClassicMode() const { return CurrentGameMode() == GameMode::Classic; }
    bool IsDailyMode() const { return CurrentGameMode() == GameMode::DailyChallenge; }
    bool IsPvPMode() const { return CurrentGameMode() == GameMode::Pvp; }

    // ---- Run operations ----
    // A direct-start request left before the reload starts that run; otherwise InitGame runs.
    void Initialize() override;
    // Ends the routines this service started; the game scene is going away.
    void Dispose() override;

    // At the end of the frame: counts the arrival, then a first-run PvP game or the home menu.
    engine::Task<> InitGame();
    // Sets the mode, reports the start (RunStartedSignal), sets Playing (Classic), shows the
    // game-play menu, waits for the board to report ready and deploys it.
    engine::Task<> StartGame(GameMode mode);
    void PauseGame();
    void ResumeGame();
    void WinGame();
    void FailGame() override;
    // Sets Skipped and moves the stored level number on by one.
    void SkipGame();
    // Quits and deletes the Classic board save, so the reloaded scene starts afresh.
    void RetryGame();
    // Closes a pause popup (its time scale back), sets Quited, hides the menus and reloads the game scene.
    void QuitGame();
    // Throws std::out_of_range naming "mode" for a value outside the three modes.
    LevelStartType GetLevelStartType(GameMode mode) const;

    // ---- The board (IGameFlow) and the popups (IPopupPause) ----
    void ReportBoardReady(IGameBoard& board) override;
    // The reported board is there and ready.
    bool IsBoardReady() const { return board_ && board_->IsReady(); }
    void PauseForPopup() override;
    void ResumeAfterPopup() override;

private:
    void ClosePausePopup();
    engine::Task<> StartGameRoutine(GameMode mode, engine::CancellationToken ct);
    engine::Task<> InitGameRoutine(engine::CancellationToken ct);

    engine::di::SignalBus& signalBus_;
    DataService& dataService_;
    SceneService& sceneService_;
    GameStateHandler& gameStateHandler_;
    PanelService& panelService_;
    IUserPrefs& saveService_;
    ClassicModeTimer& classicModeTimer_;
    GameDataSO& gameData_;
    engine::Ref<IGameBoard> board_;  // reads null once the board's object is gone
    engine::CancellationTokenSource lifetime_;
};

}  // namespace vorel
