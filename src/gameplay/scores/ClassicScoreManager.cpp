/*
 * Turns two bus signals into score changes: a piece made by a merge raises the current score, and
 * a Failed state weighs that score against the best read at Initialize. Observers follow the
 * reactive values, while the best itself lives in the prefs. The handlers run from Initialize to
 * Dispose.
 */
#include "gameplay/scores/ClassicScoreManager.hpp"

#include "core/helpers/Saturating.hpp"
#include "core/save/IUserPrefs.hpp"
#include "core/save/StoredNumbers.hpp"
#include "engine/di/SignalBus.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace vorel {

ClassicScoreManager::ClassicScoreManager(engine::di::SignalBus& signalBus, IUserPrefs& saveService,
                                         GameStateHandler& gameStateHandler)
    : signalBus_(signalBus), saveService_(saveService), gameStateHandler_(gameStateHandler) {}

int ClassicScoreManager::HighScore() const {
    return GetStoredCount(saveService_, BestScoreKey, 0);
}

void ClassicScoreManager::SetHighScore(int score) {
    saveService_.Set(BestScoreKey, score);
}

void ClassicScoreManager::LoadScore(int exactScore) {
    ReactiveCurrentScore.SetValue(exactScore);
}

void ClassicScoreManager::UpdateScore(int earnedScore) {
    ReactiveCurrentScore.SetValue(SaturatingAdd(ReactiveCurrentScore.Value(), earnedScore));
}

void ClassicScoreManager::IncreasePopCount() {
    reactivePopCount_.SetValue(SaturatingAdd(reactivePopCount_.Value(), 1));
}

void ClassicScoreManager::GetAndSetHighScoreText() {
    reactiveHighScore_.SetValue(HighScore());
}

void ClassicScoreManager::SaveScore(const GameStateSignal& signal) {
    if (signal.GameState != GameState::Failed) return;
    // A tie is no record: with a best of 40, a score of 40 returns here and 42 is stored.
    if (CurrentScore() <= reactiveHighScore_.Value()) return;
    SetHighScore(CurrentScore());
    isHighScoreBroke_ = true;
}

void ClassicScoreManager::OnPieceCreated(const PieceCreatedByMergeSignal& signal) {
    if (gameStateHandler_.CurrentGameMode() != GameMode::Classic || !signal.CreatedPiece) return;
    // A piece of type 3 earns 2 x 3 + 2 = 8, so a score of 10 becomes 18.
    UpdateScore(ScoreService::CalculateScore(signal.TypeIndex));
}

void ClassicScoreManager::Initialize() {
    onPieceCreated_ = signalBus_.Subscribe<PieceCreatedByMergeSignal>(
        [this](const PieceCreatedByMergeSignal& s) { OnPieceCreated(s); });
    // Read before SaveScore is subscribed, so a Failed signal is not compared with the initial 0.
    GetAndSetHighScoreText();
    onGameState_ = signalBus_.Subscribe<GameStateSignal>([this](const GameStateSignal& s) { SaveScore(s); });
    isHighScoreBroke_ = false;
}

void ClassicScoreManager::Dispose() {
    // Both handlers hold a bare this; ending them here keeps later signals from reaching a manager
    // whose scene is closing.
    onPieceCreated_.End();
    onGameState_.End();
}

}  // namespace vorel
