#pragma once
// AnalyticService: reports level starts and ends, and tells the ad service when a
// game starts and when one has been played. Game scene; the container initialises
// and disposes it.

#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"
#include "gameplay/analytics/LevelEndType.hpp"
#include "gameplay/flow/LevelStartType.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class DataService;
class GameService;
class IAdPacing;
class IEventTracker;
class PvpService;
class ScoreService;
struct GameStateSignal;

class AnalyticService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    static constexpr std::string_view kLevelStartEvent = "custom_level_start";
    static constexpr std::string_view kLevelEndEvent = "custom_level_end";

    AnalyticService(engine::di::SignalBus& signalBus, GameService& gameService, DataService& dataService,
                    ScoreService& scoreService, PvpService& pvpService, IAdPacing& adPacing,
                    IEventTracker& eventTracker);

    // Listens to the run's state changes.
    void Initialize() override;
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

private:
    engine::di::SignalBus& signalBus_;
    GameService& gameService_;
    DataService& dataService_;
    ScoreService& scoreService_;
    PvpService& pvpService_;
    IAdPacing& adPacing_;
    IEventTracker& eventTracker_;
    engine::di::Subscription onGameState_;
};

}  // namespace vorel
