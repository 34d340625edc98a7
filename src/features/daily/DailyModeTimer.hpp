#pragma once
// DailyModeTimer: the daily challenge's play time. It grows while a daily run
// is Playing and is stored when the app is paused and when the game scene ends.

#include <string_view>

#include "engine/app/AppEvent.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/di/Lifecycle.hpp"
#include "gameplay/scores/SessionTimer.hpp"

namespace engine {
class Application;
class Time;
}  // namespace engine

namespace vorel {

class GameStateHandler;
class IUserPrefs;

class DailyModeTimer final : public SessionTimer,
                             public engine::di::IInitializable,
                             public engine::di::ITickable,
                             public engine::di::IDisposable,
                             public engine::IApplicationListener {
public:
    static constexpr std::string_view DailyTimerSaveKey = "__Daily_Timer_Save_Key__";

    // app: where the timer hears the app's pause (none: it is stored only when the game scene ends).
    DailyModeTimer(GameStateHandler& gameStateHandler, IUserPrefs& saveService, const engine::Time& time,
                   engine::Application* app);

    bool CanCount() const override;
    float GetTime() const override { return Timer; }
    void ResetSave() override;
    void Initialize() override;
    void Tick() override;
    void Dispose() override;
    void OnApplicationPause(bool paused) override;

private:
    GameStateHandler& gameStateHandler_;
    IUserPrefs& saveService_;
    const engine::Time& time_;
    engine::Application* app_;
    engine::HookHandle listener_;
};

}  // namespace vorel
