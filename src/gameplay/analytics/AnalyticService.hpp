#pragma once
// AnalyticService: reports level starts (each RunStartedSignal of the game flow) and
// ends, and tells the ad service when a game starts and when one has been played. Game
// scene; the container initialises and disposes it.

#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"
#include "gameplay/analytics/LevelEndType.hpp"
#include "gameplay/contracts/LevelStartType.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class DataService;
class GameStateHandler;
class IAdPacing;
class IEventTracker;
class IPvpService;
class LevelService;
class ScoreService;
struct GameStateSignal;
struct RunStartedSignal;

class AnalyticService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    static constexpr std::string_view kLevelStartEvent = "custom_level_start";
    static constexpr std::string_view kLevelEndEvent = "custom_level_end";

    // Hears the run starts from construction on: the game flow may start a run while the scene's
    // services are still initialising (a direct start), before this one's Initialize.
    AnalyticService(engine::di::SignalBus& signalBus, GameStateHandler& gameStateHandler, DataService& dataService,
                    ScoreService& scoreService, IPvpService& pvpService, IAdPacing& adPacing,
                    IEventTracker& eventTracker, LevelService& levelService);

    // Listens to the run's state changes.
    void Initialize() override;
    // Stops listening, then disposes the level service: its levels are let go with the scene's
    // analytics, the first of the two to go.
    void Dispose() override;

    // A New start first adds one to the current mode's play attempt; then "custom_level_start"
    // goes out. Throws std::out_of_range naming "type" for a value outside the three types.
    void TrackLevelStart(LevelStartType type);
    // "new", "continue" or "rewarded_continue"; throws std::out_of_range naming "type" otherwise.
    static const char* GetLevelStartPlacement(LevelStartType type);
    // Sends "custom_level_end"; duration in whole seconds.
    void TrackLevelEnd(LevelEndType type, int score, int duration);

    // The game-state listener (public so the pacing rules can be driven directly). Throws
    // std::out_of_range for a state outside the enumeration.
    void OnGameStateChanged(const GameStateSignal& signal);
    void OnRunStarted(const RunStartedSignal& signal);

private:
    engine::di::SignalBus& signalBus_;
    GameStateHandler& gameStateHandler_;
    DataService& dataService_;
    ScoreService& scoreService_;
    IPvpService& pvpService_;
    IAdPacing& adPacing_;
    IEventTracker& eventTracker_;
    LevelService& levelService_;
    engine::di::Subscription onRunStarted_;
    engine::di::Subscription onGameState_;
};

}  // namespace vorel
