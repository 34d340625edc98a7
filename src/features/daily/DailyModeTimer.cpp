/*
 * Adds up the seconds of the daily run in Timer and carries them from one session to the next
 * through one preferences key. Initialize loads the stored value, Tick adds to it while CanCount
 * holds, and Dispose or an app pause writes it back.
 */
#include "features/daily/DailyModeTimer.hpp"

#include "core/save/IUserPrefs.hpp"
#include "core/save/StoredNumbers.hpp"
#include "engine/app/Application.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"

namespace vorel {

DailyModeTimer::DailyModeTimer(GameStateHandler& gameStateHandler, IUserPrefs& saveService, const engine::Time& time,
                               engine::Application* app)
    : gameStateHandler_(gameStateHandler), saveService_(saveService), time_(time), app_(app) {}

bool DailyModeTimer::CanCount() const {
    return gameStateHandler_.CurrentGameMode() == GameMode::DailyChallenge &&
           gameStateHandler_.CurrentGameState() == GameState::Playing;
}

void DailyModeTimer::ResetSave() {
    Timer = 0.0f;
    // Stored together with the live value, so that a later Initialize does not bring the old time
    // back.
    saveService_.Set(DailyTimerSaveKey, 0.0f);
}

void DailyModeTimer::Initialize() {
    Timer = GetStoredSeconds(saveService_, DailyTimerSaveKey, 0.0f);
    if (app_) listener_ = app_->AddListener(*this);
}

void DailyModeTimer::Tick() {
    if (!CanCount()) return;
    Timer += static_cast<float>(time_.DeltaTime());
}

void DailyModeTimer::Dispose() {
    listener_ = {};
    saveService_.Set(DailyTimerSaveKey, Timer);
}

void DailyModeTimer::OnApplicationPause(bool paused) {
    // A resume stores nothing: the live Timer is still the newest value.
    if (paused) saveService_.Set(DailyTimerSaveKey, Timer);
}

}  // namespace vorel
