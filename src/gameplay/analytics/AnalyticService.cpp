/*
 * Turns run and state signals into analytics events and ad pacing calls. Run starts are heard from
 * construction on and go out as start events; state changes are heard only after Initialize and
 * drive the game-start and game-played notices. The attempt number kept by the data service ties
 * both ends of a run together: a new start moves it, and later start and end events for that mode
 * read it back.
 */
#include "gameplay/analytics/AnalyticService.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "gameplay/analytics/IAdPacing.hpp"
#include "gameplay/analytics/IEventTracker.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/contracts/IPvpService.hpp"
#include "gameplay/contracts/RunStartedSignal.hpp"
#include "gameplay/levels/LevelService.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace vorel {

AnalyticService::AnalyticService(engine::di::SignalBus& signalBus, GameStateHandler& gameStateHandler,
                                 DataService& dataService, ScoreService& scoreService, IPvpService& pvpService,
                                 IAdPacing& adPacing, IEventTracker& eventTracker, LevelService& levelService)
    : signalBus_(signalBus),
      gameStateHandler_(gameStateHandler),
      dataService_(dataService),
      scoreService_(scoreService),
      pvpService_(pvpService),
      adPacing_(adPacing),
      eventTracker_(eventTracker),
      levelService_(levelService) {
    // The handler holds this, so the object has to stay where it is until Dispose ends the
    // subscription.
    onRunStarted_ = signalBus_.Subscribe<RunStartedSignal>([this](const RunStartedSignal& s) { OnRunStarted(s); });
}

void AnalyticService::Initialize() {
    onGameState_ =
        signalBus_.Subscribe<GameStateSignal>([this](const GameStateSignal& signal) { OnGameStateChanged(signal); });
}

void AnalyticService::Dispose() {
    // Both subscriptions end first, so no run or state signal arrives here once the levels are
    // being let go.
    onRunStarted_.End();
    onGameState_.End();
    levelService_.Dispose();
}

void AnalyticService::OnRunStarted(const RunStartedSignal& signal) {
    TrackLevelStart(signal.StartType);
}

const char* AnalyticService::GetLevelStartPlacement(LevelStartType type) {
    // There is no default case: a value cast from outside the enumeration, or a new one not
    // listed, reaches the throw.
    switch (type) {
        case LevelStartType::New:
        case LevelStartType::Continue:
        case LevelStartType::Rewarded:
            return ToString(type);
    }
    throw std::out_of_range("type");
}

void AnalyticService::TrackLevelStart(LevelStartType type) {
    // Checked before the attempt moves, so a bad value changes nothing.
    const char* placement = GetLevelStartPlacement(type);
    const GameMode mode = gameStateHandler_.CurrentGameMode();
    // Moved before the event reads it: at attempt 3 a New start sends 4, and a Continue or
    // Rewarded start after it sends 4 again.
    if (type == LevelStartType::New) dataService_.SetLevelPlayAttempt(mode);
    eventTracker_.TrackEvent(kLevelStartEvent, {
                                                   {"type", std::string(placement)},
                                                   {"game_mode", std::string(ToString(mode))},
                                                   {"attempt", dataService_.GetLevelPlayAttempt(mode)},
                                               });
}

void AnalyticService::TrackLevelEnd(LevelEndType type, int score, int duration) {
    const GameMode mode = gameStateHandler_.CurrentGameMode();
    eventTracker_.TrackEvent(kLevelEndEvent, {
                                                 {"type", std::string(ToString(type))},
                                                 {"game_mode", std::string(ToString(mode))},
                                                 {"score", score},
                                                 {"duration", duration},
                                                 {"attempt", dataService_.GetLevelPlayAttempt(mode)},
                                             });
}

void AnalyticService::OnGameStateChanged(const GameStateSignal& signal) {
    // The run Ready, Playing, Paused, Playing, Won gives one OnGameStarted and one counter step.
    switch (signal.GameState) {
        case GameState::Playing:
            // Coming back from the pause popup is the same game, not a new one.
            if (signal.PrevGameState != GameState::Paused) adPacing_.OnGameStarted();
            return;
        case GameState::Won:
        case GameState::Failed:
        case GameState::Skipped:
            adPacing_.IncreaseInterstitialCounter();
            return;
        case GameState::Quited: {
            // Comes before the mode check because a quit in any mode counts as a game played.
            adPacing_.IncreaseInterstitialCounter();
            // A PvP quit has no popup of its own that reports the end, so it is reported here.
            if (gameStateHandler_.CurrentGameMode() != GameMode::Pvp) return;
            // A fraction of a second is cut off, not rounded.
            const int duration = static_cast<int>(pvpService_.GetPassedTime());
            engine::Log::Debug("AnalyticService: PvP quit after " + std::to_string(duration) + " s");
            TrackLevelEnd(LevelEndType::Quit, scoreService_.GetCurrentPvPScore(), duration);
            return;
        }
        // These states neither begin nor finish a game; listing them keeps the throw below for
        // values outside the enumeration.
        case GameState::Ready:
        case GameState::Paused:
        case GameState::Waiting:
            return;
    }
    throw std::out_of_range("GameState");
}

}  // namespace vorel
