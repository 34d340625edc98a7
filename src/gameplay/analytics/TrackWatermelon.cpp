/*
 * Listens for pieces made by merges and reports the ones that are watermelons. Initialize connects
 * the signal bus to OnMerge, which filters the piece, raises the stored count for the current play
 * attempt, then sends one event built from that count, the mode and a time or score. The count
 * lives in the user prefs under a key per attempt number, so this class keeps no counter of its
 * own.
 */
#include "gameplay/analytics/TrackWatermelon.hpp"

#include <cctype>

#include "core/save/IUserPrefs.hpp"
#include "engine/di/SignalBus.hpp"
#include "gameplay/analytics/IEventTracker.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/PieceCreatedByMergeSignal.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace vorel {

namespace {

// "classic", "dailychallenge" or "pvp".
std::string LowerCaseName(GameMode mode) {
    std::string name = ToString(mode);
    // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
    // the cast to unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

TrackWatermelon::TrackWatermelon(engine::di::SignalBus& signalBus, ScoreService& scoreService,
                                 GameStateHandler& gameStateHandler, DataService& dataService,
                                 ClassicModeTimer& classicModeTimer, IUserPrefs& saveService,
                                 IEventTracker& eventTracker)
    : signalBus_(signalBus),
      scoreService_(scoreService),
      gameStateHandler_(gameStateHandler),
      dataService_(dataService),
      classicModeTimer_(classicModeTimer),
      saveService_(saveService),
      eventTracker_(eventTracker) {}

void TrackWatermelon::Initialize() {
    // The handler captures this, so the subscription must not outlive the tracker; Dispose ends
    // it.
    onMerge_ = signalBus_.Subscribe<PieceCreatedByMergeSignal>(
        [this](const PieceCreatedByMergeSignal& signal) { OnMerge(signal); });
}

void TrackWatermelon::Dispose() {
    onMerge_.End();
}

std::string TrackWatermelon::AttemptKey(int attempt) {
    return std::string(kAttemptKeyPrefix) + std::to_string(attempt);
}

int TrackWatermelon::GetAttempt(int attempt) {
    return saveService_.Get<int>(AttemptKey(attempt), 0);
}

void TrackWatermelon::AddAttempt(int attempt) {
    // The read falls back to 0, so the first call for an attempt stores 1 and the next one 2.
    saveService_.Set<int>(AttemptKey(attempt), GetAttempt(attempt) + 1);
}

void TrackWatermelon::OnMerge(const PieceCreatedByMergeSignal& signal) {
    const GamePiece* piece = signal.CreatedPiece.Get();
    if (!piece || !piece->IsWatermelon()) return;
    const GameMode mode = gameStateHandler_.CurrentGameMode();
    const int attempt = dataService_.GetLevelPlayAttempt(mode);
    // Must come before the event is built: "amount" reads the count back, so the first watermelon
    // of an attempt is reported as 1, not 0.
    AddAttempt(attempt);
    // Outside Classic the daily score stands in the "duration" slot; the reports are read that way.
    const int duration = mode == GameMode::Classic ? classicModeTimer_.Second() : scoreService_.GetCurrentDailyScore();
    eventTracker_.TrackEvent(kReachedObjectEvent, {
                                                      {"attempt", attempt},
                                                      {"amount", GetAttempt(attempt)},
                                                      {"duration", duration},
                                                      {"game_mode", LowerCaseName(mode)},
                                                  });
}

}  // namespace vorel
