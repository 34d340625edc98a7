#pragma once
// ClassicModeTimer: how long a Classic run has been played, across reloads of
// the game scene. The running Timer grows while a Classic run is Playing; the
// stored value changes only at ResetSave and when the game scene ends.

#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "gameplay/scores/SessionTimer.hpp"

namespace engine {
class Time;
}

namespace vorel {

class GameStateHandler;
class IUserPrefs;

class ClassicModeTimer final : public SessionTimer,
                               public engine::di::IInitializable,
                               public engine::di::ITickable,
                               public engine::di::IDisposable {
public:
    static constexpr std::string_view ClassicTimerSaveKey = "ClassicGameMode.Duration";

    // Reads state and mode from the handler, which GameService writes; that keeps this timer
    // free of GameService, which resets it.
    ClassicModeTimer(GameStateHandler& gameStateHandler, IUserPrefs& saveService, const engine::Time& time);

    bool CanCount() const override;
    float GetTime() const override { return Timer; }
    void ResetSave() override;
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // The stored duration truncated toward zero: the play time of earlier scenes of the run.
    int Second() const;
    float TimeSave() const;
    void SetTimeSave(float seconds);

private:
    GameStateHandler& gameStateHandler_;
    IUserPrefs& saveService_;
    const engine::Time& time_;
};

}  // namespace vorel
