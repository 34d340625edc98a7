/*
 * Keeps the running seconds in memory and touches the prefs only at the edges: Initialize loads
 * the stored value, Tick adds frame time while CanCount holds, and Dispose writes the total back.
 * Second and TimeSave read the stored value, so during play they lag behind Timer.
 */
#include "gameplay/scores/ClassicModeTimer.hpp"

#include "core/save/IUserPrefs.hpp"
#include "core/save/StoredNumbers.hpp"
#include "engine/app/Time.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"

namespace vorel {

ClassicModeTimer::ClassicModeTimer(GameStateHandler& gameStateHandler, IUserPrefs& saveService,
                                   const engine::Time& time)
    : gameStateHandler_(gameStateHandler), saveService_(saveService), time_(time) {}

bool ClassicModeTimer::CanCount() const {
    return gameStateHandler_.CurrentGameMode() == GameMode::Classic &&
           gameStateHandler_.CurrentGameState() == GameState::Playing;
}

void ClassicModeTimer::ResetSave() {
    // Both copies are cleared: a Timer left running on would be written back over the stored zero
    // by Dispose.
    Timer = 0.0f;
    SetTimeSave(0.0f);
}

void ClassicModeTimer::Initialize() {
    Timer = TimeSave();
}

void ClassicModeTimer::Tick() {
    if (!CanCount()) return;
    Timer += static_cast<float>(time_.DeltaTime());
}

void ClassicModeTimer::Dispose() {
    SetTimeSave(Timer);
}

int ClassicModeTimer::Second() const {
    return static_cast<int>(TimeSave());
}

float ClassicModeTimer::TimeSave() const {
    return GetStoredSeconds(saveService_, ClassicTimerSaveKey, 0.0f);
}

void ClassicModeTimer::SetTimeSave(float seconds) {
    saveService_.Set(ClassicTimerSaveKey, seconds);
}

}  // namespace vorel
