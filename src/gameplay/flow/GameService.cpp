/*
 * Drives a run from scene start through pause, win or failure to the reload that ends it.
 * Initialize either starts a requested mode directly or goes through InitGame, and
 * StartGameRoutine announces the run, opens its panels and waits for the board handed in by
 * ReportBoardReady before deploying it. State changes pass through SetCurrentGameState, which
 * stores the value and tells the listeners, and the panel for the new state is shown after that.
 * The routines that wait share the token of lifetime_, which Dispose cancels.
 */
#include "gameplay/flow/GameService.hpp"

#include <stdexcept>
#include <string>

#include "core/appservices/SceneService.hpp"
#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "core/save/StoredNumbers.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/task/Tasks.hpp"
#include "gameplay/contracts/GameModeSignal.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/contracts/RunStartedSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "ui/menus/PausePopup.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

namespace {

// The panels of each step, shown by class name: their classes belong to the panel and feature
// modules above this one, and the composition root registers those that exist.
constexpr std::string_view kHomeMenu = "HomeMenu";
constexpr std::string_view kPausePopup = "PausePopup";
constexpr std::string_view kGamePlayMenu = "GamePlayMenu";
constexpr std::string_view kWinPopup = "WinPopup";
constexpr std::string_view kPvPWinPopup = "PvPWinPopup";
constexpr std::string_view kFailPopupClassic = "FailPopupClassic";
constexpr std::string_view kFailPopupDaily = "FailPopupDaily";
constexpr std::string_view kPvPFailPopup = "PvPFailPopup";
constexpr std::string_view kPvPPopup = "PvPPopup";

}  // namespace

GameService::GameService(engine::di::SignalBus& signalBus, DataService& dataService, SceneService& sceneService,
                         GameStateHandler& gameStateHandler, PanelService& panelService, IUserPrefs& saveService,
                         ClassicModeTimer& classicModeTimer, GameDataSO& gameData)
    : signalBus_(signalBus),
      dataService_(dataService),
      sceneService_(sceneService),
      gameStateHandler_(gameStateHandler),
      panelService_(panelService),
      saveService_(saveService),
      classicModeTimer_(classicModeTimer),
      gameData_(gameData) {}

// ---- State and mode ----------------------------------------------------------------

GameState GameService::CurrentGameState() const {
    return gameStateHandler_.CurrentGameState();
}

void GameService::SetCurrentGameState(GameState state) {
    // Read before the handler is changed, or the signal would carry the new state twice. The
    // handler is set before firing, so a listener that asks it already sees the new state. Setting
    // the same state again still fires.
    const GameState previous = gameStateHandler_.CurrentGameState();
    gameStateHandler_.SetGameState(state);
    signalBus_.Fire(GameStateSignal{state, previous});
}

GameMode GameService::CurrentGameMode() const {
    return gameStateHandler_.CurrentGameMode();
}

void GameService::SetCurrentGameMode(GameMode mode) {
    gameStateHandler_.SetGameMode(mode);
    signalBus_.Fire(GameModeSignal{mode});
}

// ---- Run operations ----------------------------------------------------------------

void GameService::Initialize() {
    // Held by reference, so clearing the flag clears the request in the data service itself.
    // Otherwise a later Initialize would start the same game again. This path skips InitGame, and
    // with it the first-time flag and the play count.
    OpenDirectGameData& request = dataService_.OpenDirectGameData();
    if (request.OpenDirectGame) {
        request.OpenDirectGame = false;
        StartGame(request.GameMode).Forget();
        return;
    }
    InitGame().Forget();
}

void GameService::Dispose() {
    lifetime_.Cancel();
}

engine::Task<> GameService::InitGame() {
    return InitGameRoutine(lifetime_.Token());
}

engine::Task<> GameService::InitGameRoutine(engine::CancellationToken ct) {
    co_await engine::Yield(engine::FramePoint::EndOfFrame, ct);
    // Read before the next line stores false; in the other order no player would count as new. A
    // store without the key gives true.
    const bool firstTimePlayer = saveService_.Get(SaveKeys::kIsFirstTimePlayer, true);
    saveService_.Set(SaveKeys::kIsFirstTimePlayer, false);
    AddToStoredCount(saveService_, SaveKeys::kTotalGamePlayCount, 1);
    if (firstTimePlayer && gameData_.PvpSettings().Data().SetInitialSceneAsPvp && !gameData_.IsGameInitializedBefore) {
        StartGame(GameMode::Pvp).Forget();
    } else {
        // The home menu sets Ready as it begins to show.
        panelService_.Show(kHomeMenu);
    }
    // Set after the test above, so the direct Pvp start can happen only on the first pass over
    // this game data. Later passes show the home menu.
    gameData_.IsGameInitializedBefore = true;
}

engine::Task<> GameService::StartGame(GameMode mode) {
    return StartGameRoutine(mode, lifetime_.Token());
}

engine::Task<> GameService::StartGameRoutine(GameMode mode, engine::CancellationToken ct) {
    // The mode is set before RunStartedSignal fires, so its listeners find the new mode in the
    // handler.
    SetCurrentGameMode(mode);
    dataService_.SetIsNewUser(false);
    const LevelStartType startType = GetLevelStartType(mode);
    engine::Log::Debug(std::string("GameService: level start ") + ToString(mode) + " " + ToString(startType));
    signalBus_.Fire(RunStartedSignal{mode, startType});
    // Only a continued run keeps its saved time. Pvp is never a Continue, so it clears the save
    // too.
    if (startType != LevelStartType::Continue) classicModeTimer_.ResetSave();
    if (mode == GameMode::Classic) SetCurrentGameState(GameState::Playing);
    panelService_.Show(kGamePlayMenu);
    if (mode == GameMode::Pvp) panelService_.Show(kPvPPopup);

    // Bounded: a board that never comes must not leave the run waiting for ever.
    const bool ready = co_await engine::TimeoutAfter(
        engine::WaitUntil([this] { return IsBoardReady(); }, engine::FramePoint::Update, ct), kBoardReadyTimeoutSeconds,
        engine::Clock::Unscaled, ct);
    // The timeout runs on unscaled time, so it still expires while the time scale is 0. On failure
    // the panels already shown stay up and the state is not rolled back.
    if (!ready) {
        engine::Log::Error("GameService: the board did not report ready within " +
                           std::to_string(kBoardReadyTimeoutSeconds) + " s; the run was not deployed.");
        co_return;
    }
    board_->DeployGame();
}

// May come before or after StartGame, since the wait there checks again on Update. A later report
// replaces the earlier board.
void GameService::ReportBoardReady(IGameBoard& board) {
    board_ = engine::Ref<IGameBoard>(board);
}

// Acts only on a Playing run, and ResumeAfterPopup only on a Paused one. A popup opened over a
// Failed run therefore leaves it Failed both when it opens and when it closes.
void GameService::PauseForPopup() {
    if (CurrentGameState() == GameState::Playing) SetCurrentGameState(GameState::Paused);
}

void GameService::ResumeAfterPopup() {
    if (CurrentGameState() == GameState::Paused) SetCurrentGameState(GameState::Playing);
}

void GameService::PauseGame() {
    SetCurrentGameState(GameState::Paused);
    panelService_.Show(kPausePopup);
}

void GameService::ResumeGame() {
    SetCurrentGameState(GameState::Playing);
    panelService_.Show(kGamePlayMenu);
}

void GameService::WinGame() {
    SetCurrentGameState(GameState::Won);
    // Classic and DailyChallenge share one win popup, whereas FailGame has a separate one for each
    // mode.
    if (CurrentGameMode() == GameMode::Pvp) {
        panelService_.Show(kPvPWinPopup);
    } else {
        panelService_.Show(kWinPopup);
    }
}

void GameService::FailGame() {
    SetCurrentGameState(GameState::Failed);
    switch (CurrentGameMode()) {
        case GameMode::Classic:
            panelService_.Show(kFailPopupClassic);
            break;
        case GameMode::DailyChallenge:
            panelService_.Show(kFailPopupDaily);
            break;
        case GameMode::Pvp:
            panelService_.Show(kPvPFailPopup);
            break;
    }
}

void GameService::SkipGame() {
    SetCurrentGameState(GameState::Skipped);
    // The level service's number lives in the store; the level service stands above this module.
    saveService_.Set(SaveKeys::kCurrentLevelNumber, saveService_.Get(SaveKeys::kCurrentLevelNumber, 0) + 1);
}

void GameService::ClosePausePopup() {
    // The popup holds the time scale at 0 while it is up; its disappearance gives the scale back at
    // once. A reload under it would freeze the loading panel's wait and the next board.
    if (PausePopup* pause = panelService_.Get<PausePopup>(); pause && pause->State() != UIState::IsDisappearing) {
        // A popup already on its way out is left alone, so its disappearance is not started a
        // second time.
        pause->Disappear().Forget();
    }
}

void GameService::RetryGame() {
    ClosePausePopup();
    SetCurrentGameState(GameState::Quited);
    panelService_.HideAllMenu(false);
    // Deleted before the load begins, so the reloaded scene does not find the abandoned level's
    // content. QuitGame takes the same steps without this one and so keeps that content.
    saveService_.Delete(SaveKeys::kLevelContentSaveData);
    sceneService_.LoadGameScene(true).Forget();
}

void GameService::QuitGame() {
    ClosePausePopup();
    SetCurrentGameState(GameState::Quited);
    panelService_.HideAllMenu(false);
    sceneService_.LoadGameScene(true).Forget();
}

// Decides whether saved progress is picked up: Classic and DailyChallenge each ask for their own
// progress, and Pvp starts anew every time.
LevelStartType GameService::GetLevelStartType(GameMode mode) const {
    switch (mode) {
        case GameMode::Classic:
            return dataService_.HasClassicModeLevelProgress() ? LevelStartType::Continue : LevelStartType::New;
        case GameMode::DailyChallenge:
            return dataService_.HasDailyModeLevelProgress() ? LevelStartType::Continue : LevelStartType::New;
        case GameMode::Pvp:
            return LevelStartType::New;
    }
    // Reached only by a value outside the enumerators, such as one cast from a bad number.
    throw std::out_of_range("mode");
}

}  // namespace vorel
