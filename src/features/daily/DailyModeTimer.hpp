#pragma once
// DailyModeTimer: the daily challenge's play time. It grows while a daily run
// is Playing and is stored when the app is paused and when the game scene ends.

#include <string_view>

#include "engine/app/AppEvent.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/di/Lifecycle.hpp"
#include "gameplay/scores/SessionTimer.hpp"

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

    DailyModeTimer(GameStateHandler& gameStateHandler, IUserPrefs& saveService);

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
    engine::HookHandle listener_;
};

}  // namespace vorel
