#include "gameplay/scores/ClassicModeTimer.hpp"

#include "core/save/IUserPrefs.hpp"
#include "engine/app/Application.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"

namespace vorel {

ClassicModeTimer::ClassicModeTimer(GameStateHandler& gameStateHandler, IUserPrefs& saveService)
    : gameStateHandler_(gameStateHandler), saveService_(saveService) {}

bool ClassicModeTimer::CanCount() const {
    return gameStateHandler_.CurrentGameMode() == GameMode::Classic &&
           gameStateHandler_.CurrentGameState() == GameState::Playing;
}

void ClassicModeTimer::ResetSave() {
    Timer = 0.0f;
    SetTimeSave(0.0f);
}

void ClassicModeTimer::Initialize() {
    Timer = TimeSave();
}

void ClassicModeTimer::Tick() {
    if (!CanCount()) return;
    if (engine::Application* app = engine::Application::TryCurrent()) {
        Timer += static_cast<float>(app->GetTime().DeltaTime());
    }
}

void ClassicModeTimer::Dispose() {
    SetTimeSave(Timer);
}

int ClassicModeTimer::Second() const {
    return static_cast<int>(TimeSave());
}

float ClassicModeTimer::TimeSave() const {
    return saveService_.Get(ClassicTimerSaveKey, 0.0f);
}

void ClassicModeTimer::SetTimeSave(float seconds) {
    saveService_.Set(ClassicTimerSaveKey, seconds);
}

}  // namespace vorel
